#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenId.hpp"

namespace platform {

class TweenEngine;
struct Tween;

enum class LoopType { Restart, Yoyo };

using TweenCallback = std::function<void()>;

// A small copyable reference to a tween (or sequence) owned by the TweenEngine. It goes
// inactive when the tween completes or is killed; every call on an inactive handle does nothing.
// Setters are meant for a tween that has not started yet and chain: h.setDelay(1).setEase(...).
// A handle to a tween inside a sequence acts on the sequence for kill/complete/pause/play.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Playing or paused (from creation, delay included, until it completes or is killed).
  bool isActive() const;
  bool isPlaying() const;
  // Ends the tween; with `complete` it first jumps to its end value and runs onComplete.
  void kill(bool complete = false) const;
  void complete() const { kill(true); }
  void pause() const;
  void play() const;

  TweenHandle& setDelay(float seconds);
  TweenHandle& setEase(Ease ease);
  // `count` cycles, -1 for endless; Yoyo plays every other cycle backwards.
  TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& setId(TweenId id);
  // Advance on physics steps instead of per frame.
  TweenHandle& setUpdateOnPhysics(bool onPhysics = true);

  // After the delay, when the start value has been read.
  TweenHandle& onStart(TweenCallback fn);
  // After every update that set a value.
  TweenHandle& onUpdate(TweenCallback fn);
  // Each time a cycle ends and another begins.
  TweenHandle& onLoop(TweenCallback fn);
  // At the end (or when killed with completion).
  TweenHandle& onComplete(TweenCallback fn);
  // Whenever the tween leaves the engine (completed or killed), but not when its target vanished.
  TweenHandle& onKill(TweenCallback fn);

  bool operator==(const TweenHandle&) const = default;

 protected:
  friend class TweenEngine;
  friend class SequenceHandle;
  TweenHandle(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
      : engine_(engine), index_(index), generation_(generation) {}
  // The live tween this handle names, or nullptr.
  Tween* tween() const;

  TweenEngine* engine_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace platform
