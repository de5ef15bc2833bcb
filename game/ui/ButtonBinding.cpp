#include "game/ui/ButtonBinding.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

platform::UiButton* ButtonBinding::Bind(platform::GameObject& object, std::function<void()> operation) {
  auto* button = object.getComponent<platform::UiButton>();
  if (button) button->onClick.push_back(std::move(operation));
  return button;
}

}  // namespace game
