#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Transform;
}

namespace game {

// A letter of the title: its button's click plays the animation of its type.
class LetterClick : public platform::Component {
 public:
  // Set on the object in the scene: 0 to 4; selects the animation and the letter sound.
  int type = 0;

  bool IsTweening() const;
  void Click();

  void onCreate() override;

 private:
  platform::Transform* look = nullptr;
};

}  // namespace game
