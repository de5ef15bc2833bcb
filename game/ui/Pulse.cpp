/*
 * Builds one endless sequence of three scale tweens on its object, played forwards and backwards
 * in turn.
 */
#include "game/ui/Pulse.hpp"

#include "platform/tween/TweenEngine.hpp"

namespace game {

void Pulse::onCreate() {
  auto& tweens = engine().system<platform::TweenEngine>();
  platform::GameObject& self = gameObject();
  platform::SequenceHandle sequence = tweens.sequence();
  // The middle tween aims at the scale already reached, so it acts as a 0.05 s hold.
  sequence.append(tweens.scaleTo(self, 1.3f, 1).setEase(platform::Ease::InOutSine))
      .append(tweens.scaleTo(self, 1.3f, 0.05f).setEase(platform::Ease::InOutSine))
      .append(tweens.scaleTo(self, 1.f, 1).setEase(platform::Ease::InOutSine));
  sequence.setLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace game
