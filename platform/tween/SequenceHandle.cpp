/*
 * Builds a sequence's timeline through chained calls that each return the same handle; a call on a
 * sequence that has ended or already begun leaves the timeline as it was.
 */
#include "platform/tween/SequenceHandle.hpp"

#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace platform {

SequenceHandle& SequenceHandle::append(TweenHandle tween) {
  Tween* s = this->tween();
  if (s && tween.tween() && tween.engine_ == engine_) engine_->adopt(*s, tween.index_, 0, true);
  return *this;
}

SequenceHandle& SequenceHandle::insert(float time, TweenHandle tween) {
  Tween* s = this->tween();
  if (s && tween.tween() && tween.engine_ == engine_) engine_->adopt(*s, tween.index_, time, false);
  return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
  Tween* s = tween();
  if (s && !s->begun) s->duration += std::max(0.f, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::appendCallback(TweenCallback fn) {
  Tween* s = tween();
  if (s && !s->begun) {
    SequenceEntry entry;
    entry.at = s->duration;
    entry.callback = std::move(fn);
    // Pushing at the back keeps entries ordered by time: with spans of zero or more, no earlier
    // item starts after duration.
    s->entries.push_back(std::move(entry));
  }
  return *this;
}

}  // namespace platform
