/*
 * Shows the remaining lives by tweening the colour, alpha and scale of the icons. RestartLifes
 * resets the row and fades in as many icons as the controller counts, RemoveLife marks and fades
 * the last of them, and HideLifes clears the row. Fade-ins carry their own tween id, apart from
 * the other animations, so that they can be finished or cancelled separately.
 */
#include "game/core/LifesUI.hpp"

#include "game/core/GameControler.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/core/TweenIds.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiImage.hpp"

namespace game {

namespace {
// The icon must carry a UiImage, as the pointer is used unchecked; onCreate makes sure of it for
// the whole list.
platform::TweenHandle colorTo(platform::TweenEngine& tweens, platform::GameObject& icon,
                              platform::Color end, float duration) {
  auto* image = icon.getComponent<platform::UiImage>();
  return tweens.colorTo([image] { return image->color(); },
                        [image](platform::Color c) { image->setColor(c); }, end, duration,
                        image->weak_from_this());
}

platform::TweenHandle alphaTo(platform::TweenEngine& tweens, platform::GameObject& icon, float end,
                              float duration) {
  auto* image = icon.getComponent<platform::UiImage>();
  return tweens.floatTo([image] { return image->alpha(); },
                        [image](float a) { image->setAlpha(a); }, end, duration,
                        image->weak_from_this());
}
}  // namespace

void LifesUI::onCreate() {
  GameControler* controler = engine().findFirst<GameControler>();
  gameControler = platform::refTo(controler);
  bool iconsWhole = true;
  for (const auto& icon : lifes)
    iconsWhole = iconsWhole && icon && icon->getComponent<platform::UiImage>();
  inert = !RequiredParts(*this, "LifesUI")
               .Need(controler, "a GameControler in the loaded scenes")
               .Need(iconsWhole, "a UiImage on every icon of lifes")
               .AllPresent();
  if (inert) return;
  basic = platform::Color::from(controler->GetBasicColor());
  red = platform::Color::from(controler->GetRedColor());
}

void LifesUI::RestartLifes() {
  if (inert) return;
  auto& tweens = engine().system<platform::TweenEngine>();
  tweens.kill(TweenIds::kLives);
  const int shown = gameControler->GetLifes();
  for (std::size_t i = 0; i < lifes.size(); ++i) {
    platform::GameObject& icon = *lifes[i];
    // Colour goes first because it carries an alpha of its own, which the next tween then sets to
    // 0.
    colorTo(tweens, icon, basic, 0).setId(TweenIds::kLives);
    alphaTo(tweens, icon, 0, 0).setId(TweenIds::kLives);
    tweens.scaleTo(icon, 1.8f, 0).setEase(platform::Ease::OutSine).setId(TweenIds::kLives);
    // With 3 lives and 5 icons, indexes 0 to 2 fade in over 1 s after the delay, while 3 and 4
    // stay invisible.
    if (static_cast<int>(i) < shown) alphaTo(tweens, icon, 1, 1).setDelay(0.2f).setId(TweenIds::kLivesFadeIn);
  }
}

void LifesUI::RemoveLife() {
  if (inert) return;
  auto& tweens = engine().system<platform::TweenEngine>();
  // Unfinished fade-ins are brought to their end first, or they would work against the fade-out
  // below.
  tweens.complete(TweenIds::kLivesFadeIn);
  // The controller has not lowered its count yet: this is the last icon shown.
  const int last = gameControler->GetLifes() - 1;
  // 3 lives pick index 2; a count of 0, or one beyond the number of icons, animates no icon.
  if (last < 0 || last >= static_cast<int>(lifes.size())) return;
  platform::GameObject& icon = *lifes[static_cast<std::size_t>(last)];
  tweens.scaleTo(icon, 2.2f, 0.1f).setEase(platform::Ease::OutSine).setId(TweenIds::kLives);
  colorTo(tweens, icon, red, 0.1f).setId(TweenIds::kLives);
  alphaTo(tweens, icon, 0, 0.5f).setDelay(0.5f).setId(TweenIds::kLives);
}

void LifesUI::Retint() {
  if (inert || !gameControler) return;
  basic = platform::Color::from(gameControler->GetBasicColor());
  for (auto& icon : lifes) {
    auto* image = icon->getComponent<platform::UiImage>();
    image->setColor({basic.r, basic.g, basic.b, image->alpha()});
  }
}

void LifesUI::HideLifes() {
  if (inert) return;
  auto& tweens = engine().system<platform::TweenEngine>();
  // A pending fade-in would bring icons back while the row fades out.
  tweens.kill(TweenIds::kLivesFadeIn);
  for (auto& icon : lifes) alphaTo(tweens, *icon, 0, 0.35f).setId(TweenIds::kLives);
}

}  // namespace game
