#pragma once
#include "platform/tween/TweenHandle.hpp"

namespace platform {

// A tween made of other tweens laid out on one timeline. For ids, counts, kills and pauses it is
// one tween; the tweens put into it are driven by it and no longer stand alone. Each inner tween
// reads its start value when the timeline reaches it and keeps its own callbacks.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;

  // Puts `tween` (not yet started) after everything so far; its delay counts as part of its slot.
  SequenceHandle& append(TweenHandle tween);
  // A pause after everything so far.
  SequenceHandle& appendInterval(float seconds);
  // Runs `fn` when the timeline reaches the end of everything so far.
  SequenceHandle& appendCallback(TweenCallback fn);
  // Puts `tween` at `time` seconds from the start of the timeline.
  SequenceHandle& insert(float time, TweenHandle tween);

 private:
  friend class TweenEngine;
  using TweenHandle::TweenHandle;
};

}  // namespace platform
