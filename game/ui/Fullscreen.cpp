#include "game/ui/Fullscreen.hpp"

#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

void Fullscreen::onCreate() {
  click = ButtonBinding::Bind(gameObject(), [this] { Toggle(); });
  button = platform::refTo(gameObject().getComponent<platform::UiButton>());
}

void Fullscreen::onFrame() {
  auto* services = engine().findSystem<platform::SystemServices>();
  if (!services) return;
  const bool held = button && button->pressed();
  services->holdFullscreenButton(held);
  if (held && !heldBefore) fullscreenAtPress = services->isFullscreen();
  heldBefore = held;
}

// The way it goes is read when the button was pressed: in the browser the page has switched
// already, on the release itself.
void Fullscreen::Toggle() {
  auto* services = engine().findSystem<platform::SystemServices>();
  if (!services) return;
  const bool wasFullscreen = fullscreenAtPress.value_or(services->isFullscreen());
  fullscreenAtPress.reset();
  services->setFullscreen(!wasFullscreen);
}

}  // namespace game
