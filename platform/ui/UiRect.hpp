#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Rect.hpp"

namespace platform {

// A rectangle anchored inside its parent's rect (the nearest ancestor with a UiRect, or the
// whole screen under a Canvas). Anchors and pivot are 0..1 fractions of the parent; the anchored
// position (from the anchors' pivot-weighted point to this rect's pivot) and the size are in
// reference units. With anchors apart, `size` is added to the stretch between them, as in
// common UI layouts. The object's local scale (x, y) and z rotation apply about the pivot and
// are inherited by nested rects; a negative scale mirrors the picture.
class UiRect : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 size() const { return size_; }
  void setAnchors(Vec2 min, Vec2 max);
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setPivot(Vec2 v);
  void setAnchoredPosition(Vec2 v);
  void setSize(Vec2 v);

  // Filled by the UiSystem's layout each frame, in screen pixels from the bottom left.
  // The unrotated, unscaled rect in its parent's pixel space (origin at the parent's bottom left).
  const Rect& localPixelRect() const { return local_; }
  // Maps this rect's local pixel space (origin at its bottom left) to the screen.
  const glm::mat3& localToScreen() const { return toScreen_; }
  // The axis-aligned screen box around the rect's four corners.
  Rect screenRect() const;
  // Whether a screen point falls inside the rect (rotation and scale included).
  bool contains(Vec2 screenPoint) const;
  // Zero width or height (after scale): takes no pointer hits and draws nothing.
  bool empty() const;
  // Pixels per reference unit of the canvas this rect is under.
  float canvasScale() const { return canvasScale_; }

 private:
  friend class UiLayout;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 size_{100, 100};
  Rect local_{0, 0, 0, 0};
  glm::mat3 toScreen_{1};
  float canvasScale_ = 1;
};

}  // namespace platform
