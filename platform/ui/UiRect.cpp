/*
 * Holds the layout inputs and answers geometry queries from the local_ and toScreen_ that UiLayout
 * last wrote. A query made after a setter therefore still sees the old place until the next
 * layout.
 */
#include "platform/ui/UiRect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiChanges.hpp"

namespace platform {
namespace {

constexpr float kDegenerate = 1e-9f;

// Setting the value a field already has changes nothing on screen.
template <class T>
void assign(const UiRect& rect, T& field, const T& value) {
  if (field == value) return;
  field = value;
  noteUiChange(rect);
}

}  // namespace

void UiRect::setAnchors(Vec2 min, Vec2 max) {
  assign(*this, anchorMin_, min);
  assign(*this, anchorMax_, max);
}
void UiRect::setAnchorMin(Vec2 v) { assign(*this, anchorMin_, v); }
void UiRect::setAnchorMax(Vec2 v) { assign(*this, anchorMax_, v); }
void UiRect::setPivot(Vec2 v) { assign(*this, pivot_, v); }
void UiRect::setAnchoredPosition(Vec2 v) { assign(*this, anchoredPosition_, v); }
void UiRect::setSize(Vec2 v) { assign(*this, size_, v); }

Rect UiRect::screenRect() const {
  // Starts inside out, so the first corner sets both ends.
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (Vec2 corner : {Vec2(0, 0), Vec2(local_.width, 0), Vec2(0, local_.height),
                      Vec2(local_.width, local_.height)}) {
    const Vec2 p(toScreen_ * Vec3(corner, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiRect::empty() const {
  // The determinant is the area scale of the mapping, so this also catches a rect whose object is
  // scaled to zero on one axis.
  return local_.width * local_.height == 0 || std::abs(glm::determinant(toScreen_)) < kDegenerate;
}

bool UiRect::contains(Vec2 screenPoint) const {
  // Must come before the inverse below, which does not exist for a collapsed matrix.
  if (empty()) return false;
  const Vec2 p(glm::inverse(toScreen_) * Vec3(screenPoint, 1));
  // A size can come out negative, so the bounds are ordered first: a width of -50 accepts x from
  // -50 to 0. Edges count as inside.
  return p.x >= std::min(0.f, local_.width) && p.x <= std::max(0.f, local_.width) &&
         p.y >= std::min(0.f, local_.height) && p.y <= std::max(0.f, local_.height);
}

}  // namespace platform
