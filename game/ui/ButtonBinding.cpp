#include "game/ui/ButtonBinding.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/ui/ConfirmDialog.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

platform::Connection ButtonBinding::Bind(platform::GameObject& object, std::function<void()> operation) {
  auto* button = object.getComponent<platform::UiButton>();
  if (!button) return {};
  // A publisher overlay covers the menu: a click that reaches a button under it anyway is dropped.
  return button->onClick.connect([&engine = object.engine(), operation = std::move(operation)] {
    if (!Covered(engine)) operation();
  });
}

void ButtonBinding::ShowTakesPresses(platform::GameObject& object, bool takes) {
  auto* button = object.getComponent<platform::UiButton>();
  // Set only on a change: an unchanged button leaves the frame undrawn.
  if (button && button->interactable() != takes) button->setInteractable(takes);
}

bool ButtonBinding::Covered(const platform::Engine& engine) {
  return platform::PublisherSdk::overlayShowingIn(engine) || platform::ConfirmDialog::showingIn(engine);
}

}  // namespace game
