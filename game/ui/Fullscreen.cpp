/*
 * Flips between full screen and windowed on a button click, asking the system services for the
 * current state each time.
 */
#include "game/ui/Fullscreen.hpp"

#include "game/ui/ButtonBinding.hpp"
#include "platform/services/SystemServices.hpp"

namespace game {

void Fullscreen::onCreate() {
  click = ButtonBinding::Bind(gameObject(), [this] { Toggle(); });
}

void Fullscreen::Toggle() {
  if (auto* services = engine().findSystem<platform::SystemServices>()) services->setFullscreen(!services->isFullscreen());
}

}  // namespace game
