/*
 * Runs two tweened turns: an endless world-space spin from the first frame and a single Euler turn
 * on request.
 */
#include "game/camera/TrailerRot.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
constexpr float kSpinSeconds = 22;
}

void TrailerRot::onFirstFrame() {
  // Linear easing keeps about 16.4 degrees per second across the loop joints.
  engine()
      .system<platform::TweenEngine>()
      .rotateBy(gameObject(), platform::kUp(), 360, kSpinSeconds, platform::Space::World)
      .setEase(platform::Ease::Linear)
      .setLoops(-1);
}

void TrailerRot::TrailerRotate() {
  auto& tweens = engine().system<platform::TweenEngine>();
  const platform::Vec3 end = transform().localEulerAngles() + videoTrailerRot;
  tweens.sequence().append(
      tweens.rotateEulerTo(gameObject(), end, TrailerRotTime).setEase(platform::Ease::Linear));
}

}  // namespace game
