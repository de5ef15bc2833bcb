#include "game/ui/ButtonBinding.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

platform::Connection ButtonBinding::Bind(platform::GameObject& object, std::function<void()> operation) {
  auto* button = object.getComponent<platform::UiButton>();
  if (!button) return {};
  return button->onClick.connect(std::move(operation));
}

}  // namespace game
