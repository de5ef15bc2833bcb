#include "platform/ui/Canvas.hpp"

#include <cmath>

#include "platform/core/Screen.hpp"
#include "platform/ui/UiChanges.hpp"

namespace platform {

void Canvas::setReferenceResolution(Vec2 size) {
  reference_ = size;
  noteUiChange(*this);
}

void Canvas::setMatchWidthOrHeight(float match) {
  match_ = match;
  noteUiChange(*this);
}

float Canvas::scaleFactorFor(Vec2 screenSize) const {
  // Blending the logarithms keeps a wide and a tall screen equally far from the reference.
  const float byWidth = std::log2(screenSize.x / reference_.x);
  const float byHeight = std::log2(screenSize.y / reference_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

float Canvas::scaleFactor() const { return scaleFactorFor(engine().screen().size()); }

}  // namespace platform
