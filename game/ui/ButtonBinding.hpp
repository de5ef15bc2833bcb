#pragma once
#include <functional>

namespace platform {
class GameObject;
class UiButton;
}  // namespace platform

namespace game {

// What a designer's binding of a UI button to an operation does: the operation runs on click,
// unless a publisher overlay covers the game.
class ButtonBinding {
 public:
  // The object's button, or nullptr (nothing bound) when it has none.
  static platform::UiButton* Bind(platform::GameObject& object, std::function<void()> operation);
};

}  // namespace game
