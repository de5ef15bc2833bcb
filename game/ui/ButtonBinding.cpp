#include "game/ui/ButtonBinding.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

platform::UiButton* ButtonBinding::Bind(platform::GameObject& object, std::function<void()> operation) {
  auto* button = object.getComponent<platform::UiButton>();
  if (!button) return nullptr;
  // A publisher overlay covers the menu: a click that reaches a button under it anyway is dropped.
  button->onClick.push_back([&engine = object.engine(), operation = std::move(operation)] {
    if (!platform::PublisherSdk::overlayShowingIn(engine)) operation();
  });
  return button;
}

}  // namespace game
