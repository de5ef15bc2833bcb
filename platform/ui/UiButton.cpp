/*
 * Keeps a button's state and derives its tint; setters note a UI change. click() emits without
 * checking state, so the caller decides whether a click is due.
 */
#include "platform/ui/UiButton.hpp"

#include "platform/ui/UiChanges.hpp"

namespace platform {

void UiButton::setInteractable(bool on) {
  interactable_ = on;
  noteUiChange(*this);
}

void UiButton::setTints(const Color& normal, const Color& pressed, const Color& disabled) {
  normalTint_ = normal;
  pressedTint_ = pressed;
  disabledTint_ = disabled;
  noteUiChange(*this);
}

Color UiButton::tint() const {
  // Disabled wins over pressed, even while the button is held.
  if (!interactable_) return disabledTint_;
  return pressed_ ? pressedTint_ : normalTint_;
}

void UiButton::click() { onClick.emit(); }

void UiButton::setPressed(bool on) {
  pressed_ = on;
  noteUiChange(*this);
}

}  // namespace platform
