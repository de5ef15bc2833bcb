/*
 * Folds the raw events queued since the last frame into one frame's state. beginFrame() replays
 * them in arrival order through apply(), then empties the queue. Down, up and key flags last one
 * frame, while held, position and touch count carry over.
 */
#include "platform/input/Input.hpp"

#include <algorithm>

namespace platform {

void Input::beginFrame(float /*dt*/) {
  down_ = up_ = false;
  keysDown_.clear();
  const Vec2 before = position_;
  Vec2 jumps{0, 0};
  for (const auto& event : queued_) {
    // Measured before apply() moves position_. From x 10, a press at 100 and a move to 103 give
    // jumps 90, so the axis sees 103 - 10 - 90 = 3 pixels.
    if (event.type == RawInputEvent::Type::PointerDown) jumps += event.position - position_;
    apply(event);
  }
  queued_.clear();
  axis_ = (position_ - before - jumps) * axisScale_;
}

double Input::restFor() const {
  const bool quiet = queued_.empty() && !down_ && !up_ && !held_ && keysDown_.empty() &&
                     axis_ == Vec2(0, 0);
  return quiet ? EngineSystem::restFor() : 0;
}

void Input::apply(const RawInputEvent& event) {
  using Type = RawInputEvent::Type;
  switch (event.type) {
    case Type::PointerDown:
      down_ = held_ = true;
      position_ = event.position;
      break;
    case Type::PointerMove:
      position_ = event.position;
      if (touchCount_ == 0) canHover_ = true;
      break;
    case Type::PointerUp:
      up_ = true;
      held_ = false;
      position_ = event.position;
      break;
    case Type::FingerDown:
      ++touchCount_;
      canHover_ = false;
      break;
    case Type::FingerUp:
      touchCount_ = std::max(0, touchCount_ - 1);
      break;
    case Type::KeyDown:
      keysDown_.push_back(event.key);
      break;
  }
}

Vec2 Input::pointerViewport() const {
  // At least 1, so a screen of zero size causes no division by zero.
  return {position_.x / static_cast<float>(std::max(1, screen_.width())),
          position_.y / static_cast<float>(std::max(1, screen_.height()))};
}

bool Input::keyDown(Key key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

}  // namespace platform
