/*
 * Recolours the UI graphics on one object for day or night, once at creation and again whenever
 * Apply is called.
 */
#include "game/ui/UiInk.hpp"

#include "game/ui/NightModeManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/UiGraphic.hpp"

namespace game {

// The mode may have been set before this object was made.
void UiInk::onCreate() {
  const NightModeManager* mode = engine().findFirst<NightModeManager>();
  // Without a NightModeManager the day colour is used.
  Apply(mode && mode->IsNight());
}

void UiInk::Apply(bool nightMode) {
  const platform::Color& ink = nightMode ? night : day;
  for (const auto& c : gameObject().components())
    if (auto* graphic = dynamic_cast<platform::UiGraphic*>(c.get())) {
      const platform::Color now = graphic->color();
      const platform::Color want{ink.r, ink.g, ink.b, now.a};
      // Skips graphics that already have the wanted colour.
      if (now != want) graphic->setColor(want);
    }
}

}  // namespace game
