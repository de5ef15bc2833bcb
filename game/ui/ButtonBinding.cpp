#include "game/ui/ButtonBinding.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

platform::Connection ButtonBinding::Bind(platform::GameObject& object, std::function<void()> operation) {
  auto* button = object.getComponent<platform::UiButton>();
  if (!button) return {};
  // A publisher overlay covers the menu: a click that reaches a button under it anyway is dropped.
  return button->onClick.connect([&engine = object.engine(), operation = std::move(operation)] {
    if (!platform::PublisherSdk::overlayShowingIn(engine)) operation();
  });
}

}  // namespace game
