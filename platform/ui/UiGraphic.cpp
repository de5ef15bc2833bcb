/*
 * Stores a graphic's colour and hit flag, noting a UI change on each write.
 */
#include "platform/ui/UiGraphic.hpp"

#include "platform/ui/UiChanges.hpp"

namespace platform {

void UiGraphic::setColor(const Color& c) {
  color_ = c;
  noteUiChange(*this);
}

void UiGraphic::setAlpha(float a) {
  color_.a = a;
  noteUiChange(*this);
}

void UiGraphic::setRaycastTarget(bool on) {
  raycastTarget_ = on;
  noteUiChange(*this);
}

std::optional<Color> UiGraphic::drawColor(const Color& tint) const {
  // Channels multiply, so alpha 0.5 under a tint of alpha 0.5 draws at 0.25.
  const Color c{color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a};
  if (c.a <= 0) return std::nullopt;
  return c;
}

}  // namespace platform
