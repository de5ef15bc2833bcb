#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

enum class ButtonKind { Starter, Turner, Switcher, Letter };

struct ButtonShape {
  ButtonKind kind = ButtonKind::Starter;
  // Contact points of the inner cable, local to the button (on grid nodes); not for letters.
  std::vector<platform::Vec3> cablePoints{{0, 0, 0}};
  // The letter's animation and sound (letters only).
  int letterType = 0;
};

// Builds a button under `parent`: the `MyButton` with its kind marker (and `LetterClick` for
// a letter), its `Look`, its inner cable, a turner's `TurnerLook`, and two child colliders, a
// tight one on layer 7 and a larger helper on layer 8. The button faces along its own +Z.
platform::GameObject& buildButton(platform::Scene& scene, platform::GameObject* parent,
                                  const ButtonShape& shape);

}  // namespace content
