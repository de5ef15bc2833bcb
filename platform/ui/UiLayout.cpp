/*
 * Walks a canvas's hierarchy depth first, turning anchors, pivot, size and transform into pixel
 * rects and screen matrices. A parent is placed before its children because its size and matrix
 * feed theirs.
 */
#include "platform/ui/UiLayout.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiRect.hpp"

namespace platform {
namespace {

glm::mat3 translation(Vec2 t) {
  glm::mat3 m(1);
  m[2] = Vec3(t, 1);
  return m;
}

glm::mat3 rotationScale(float degrees, Vec2 scale) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  // glm matrices take columns: the first is where the x axis goes, the second the y axis.
  return glm::mat3(Vec3(c * scale.x, s * scale.x, 0), Vec3(-s * scale.y, c * scale.y, 0), Vec3(0, 0, 1));
}

}  // namespace

void UiLayout::layoutCanvas(const Canvas& canvas, Vec2 screenSize, std::vector<Ref<UiRect>>& out) {
  layoutChildren(canvas.gameObject(), screenSize, glm::mat3(1), canvas.scaleFactorFor(screenSize), out);
}

void UiLayout::layoutChildren(const GameObject& parent, Vec2 parentSize,
                              const glm::mat3& parentToScreen, float scale,
                              std::vector<Ref<UiRect>>& out) {
  for (const auto& child : parent.children()) {
    // A nested canvas is a layout root of its own.
    if (!child->activeInHierarchy() || child->getComponent<Canvas>()) continue;
    UiRect* rect = child->getComponent<UiRect>();
    if (!rect) {
      // An object without a UiRect is passed through: its children are laid out against the rect
      // above it, and its own scale and rotation are not applied.
      layoutChildren(*child, parentSize, parentToScreen, scale, out);
      continue;
    }
    place(*rect, parentSize, parentToScreen, scale);
    out.push_back(refTo(rect));
    layoutChildren(*child, {rect->local_.width, rect->local_.height}, rect->toScreen_, scale, out);
  }
}

void UiLayout::place(UiRect& rect, Vec2 parentSize, const glm::mat3& parentToScreen, float scale) {
  const Vec2 anchorLo = rect.anchorMin_ * parentSize;
  const Vec2 anchorHi = rect.anchorMax_ * parentSize;
  // On one axis, with a parent of 800, anchors 0.25 and 0.75, size 100, position 10, pivot 0.5 and
  // scale 2: the anchors fall at 200 and 600, size is 400 + 200 = 600, the pivot point 200 + 200 +
  // 20 = 420 and the origin 420 - 300 = 120.
  const Vec2 size = anchorHi - anchorLo + rect.size_ * scale;
  const Vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * rect.pivot_ + rect.anchoredPosition_ * scale;
  const Vec2 origin = pivotPoint - rect.pivot_ * size;
  const Transform& t = rect.gameObject().transform();
  rect.local_ = {origin.x, origin.y, size.x, size.y};
  rect.canvasScale_ = scale;
  // Applied right to left: shift the pivot to the origin, scale and rotate about it, move it to
  // its point in the parent, then map the parent to the screen.
  rect.toScreen_ = parentToScreen * translation(pivotPoint) *
                   rotationScale(t.localEulerAngles().z, Vec2(t.localScale())) *
                   translation(-rect.pivot_ * size);
}

}  // namespace platform
