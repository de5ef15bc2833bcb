#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Signal.hpp"

namespace platform {

// Calls its bound operations when clicked: pressed on it (or on a UI element under it) and
// released while the pointer is still over it. A button that is not interactable refuses
// presses: it is not clicked, yet the press still belongs to the UI. The graphic on the same
// object is tinted by the current tint.
class UiButton : public Component {
 public:
  // Whoever connects keeps the connection: a click never reaches an owner that is gone.
  Signal<> onClick;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  Color normalTint() const { return normalTint_; }
  Color pressedTint() const { return pressedTint_; }
  Color disabledTint() const { return disabledTint_; }
  void setTints(const Color& normal, const Color& pressed, const Color& disabled);

  bool pressed() const { return pressed_; }
  // The tint for the button's state now.
  Color tint() const;
  // Runs every connected operation, in order (the UI system calls it on a click).
  void click();

 private:
  friend class UiSystem;
  void setPressed(bool on);

  bool interactable_ = true;
  bool pressed_ = false;
  Color normalTint_{1, 1, 1, 1};
  Color pressedTint_{1, 1, 1, 1};
  Color disabledTint_{1, 1, 1, 1};
};

}  // namespace platform
