#include "game/ui/ColorBlindSwitch.hpp"

#include "game/core/Sounds.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "game/ui/ColorBlindPalette.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/UiImage.hpp"

namespace game {

// The switch lives in the closed menu, so this runs when the menu first opens.
void ColorBlindSwitch::onCreate() {
  click = ButtonBinding::Bind(gameObject(), [this] {
    if (auto* palette = engine().findFirst<ColorBlindPalette>()) palette->Switch();
    Sounds::Play(engine(), "menu-click");
    ShowSetting();
  });
  ShowSetting();
}

void ColorBlindSwitch::ShowSetting() {
  if (auto* image = gameObject().getComponent<platform::UiImage>())
    image->setAlpha(ColorBlindPalette::IsOn(engine()) ? 1.f : 0.5f);
}

}  // namespace game
