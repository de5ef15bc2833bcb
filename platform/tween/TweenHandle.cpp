/*
 * Looks the tween up again on each call, by index and generation through the engine, so the handle
 * holds no tween pointer and a call on one that is gone falls through. Pausing, playing and ending
 * act on the tween's root, while the setters write to the named tween itself and return this
 * handle for chaining.
 */
#include "platform/tween/TweenHandle.hpp"

#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace platform {

Tween* TweenHandle::tween() const { return engine_ ? engine_->resolve(index_, generation_) : nullptr; }

bool TweenHandle::isActive() const { return tween() != nullptr; }

bool TweenHandle::isPlaying() const {
  Tween* t = tween();
  // The pause flag is read from the root, the same place pause() and play() write it. engine_
  // needs no check of its own, because tween() gives a pointer only when engine_ is set.
  return t && !engine_->root(*t).paused;
}

void TweenHandle::kill(bool complete) const {
  if (Tween* t = tween()) engine_->endTween(engine_->root(*t), complete);
}

void TweenHandle::pause() const {
  if (Tween* t = tween()) engine_->root(*t).paused = true;
}

void TweenHandle::play() const {
  if (Tween* t = tween()) engine_->root(*t).paused = false;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  // A negative delay becomes none: setDelay(-2) stores 0.
  if (Tween* t = tween()) t->delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (Tween* t = tween()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
  if (Tween* t = tween()) {
    // Every negative count is stored as the one endless value, so -5 becomes -1; 0 is kept as 0.
    t->loops = count < 0 ? -1 : count;
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::setId(TweenId id) {
  if (Tween* t = tween()) t->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::setUpdateOnPhysics(bool onPhysics) {
  if (Tween* t = tween()) t->physics = onPhysics;
  return *this;
}

TweenHandle& TweenHandle::onStart(TweenCallback fn) {
  if (Tween* t = tween()) t->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onUpdate(TweenCallback fn) {
  if (Tween* t = tween()) t->onUpdate = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onLoop(TweenCallback fn) {
  if (Tween* t = tween()) t->onLoop = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onComplete(TweenCallback fn) {
  if (Tween* t = tween()) t->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::onKill(TweenCallback fn) {
  if (Tween* t = tween()) t->onKill = std::move(fn);
  return *this;
}

}  // namespace platform
