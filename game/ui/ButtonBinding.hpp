#pragma once
#include <functional>

#include "platform/core/Signal.hpp"

namespace platform {
class GameObject;
}  // namespace platform

namespace game {

// What a designer's binding of a UI button to an operation does: the operation runs on click,
// unless a publisher overlay covers the game, for as long as the caller keeps the connection (not
// connected when the object has no button).
class ButtonBinding {
 public:
  [[nodiscard]] static platform::Connection Bind(platform::GameObject& object, std::function<void()> operation);
};

}  // namespace game
