#pragma once
#include <optional>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Painter2D.hpp"

namespace platform {

class UiRect;

// Something the UI draws inside its object's UiRect: a colour with alpha, and whether it takes
// pointer hits. The getters and setters are what tweens drive.
class UiGraphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(const Color& c);
  float alpha() const { return color_.a; }
  void setAlpha(float a);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on);

  // Adds this graphic's quads for `rect` (already laid out), its colour times `tint`.
  virtual void paint(Painter2D& painter, const UiRect& rect, const Color& tint) = 0;

 protected:
  // The colour to draw with under `tint`, or nothing worth drawing when fully transparent.
  std::optional<Color> drawColor(const Color& tint) const;

 private:
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
};

}  // namespace platform
