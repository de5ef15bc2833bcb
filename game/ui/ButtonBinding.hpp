#pragma once
#include <functional>

#include "platform/core/Signal.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// What a designer's binding of a UI button to an operation does: the operation runs on click,
// unless a publisher overlay or a dialog covers the game, for as long as the caller keeps the connection (not
// connected when the object has no button).
class ButtonBinding {
 public:
  [[nodiscard]] static platform::Connection Bind(platform::GameObject& object, std::function<void()> operation);
  // Whether a publisher overlay or a dialog covers the game now: presses and the back key are
  // theirs meanwhile.
  static bool Covered(const platform::Engine& engine);
  // Shows whether the object's button would take a press now: dimmed (its disabled tint) while
  // it would refuse one, which it then does.
  static void ShowTakesPresses(platform::GameObject& object, bool takes);
};

}  // namespace game
