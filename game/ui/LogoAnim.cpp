/*
 * Starts one endless tween on its object: seven seconds up to 1.06 scale, then back down,
 * repeating.
 */
#include "game/ui/LogoAnim.hpp"

#include "platform/tween/TweenEngine.hpp"

namespace game {

void LogoAnim::onFirstFrame() {
  engine()
      .system<platform::TweenEngine>()
      .scaleTo(gameObject(), 1.06f, 7)
      .setEase(platform::Ease::InOutSine)
      .setLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace game
