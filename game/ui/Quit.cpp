/*
 * Routes the button's click to the system services' quit(); where the engine has no such services,
 * a press does nothing.
 */
#include "game/ui/Quit.hpp"

#include "game/ui/ButtonBinding.hpp"
#include "platform/services/SystemServices.hpp"

namespace game {

void Quit::onCreate() {
  click = ButtonBinding::Bind(gameObject(), [this] { quitToggle(); });
}

void Quit::quitToggle() {
  if (auto* services = engine().findSystem<platform::SystemServices>()) services->quit();
}

}  // namespace game
