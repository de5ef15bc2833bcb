#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// UI objects live on this layer, under an object carrying a Canvas.
constexpr int kUiLayer = 5;

// The root of a screen-space UI: covers the whole screen, and scales everything under it from
// reference units to pixels. The scale blends between fitting the reference width (match 0) and
// the reference height (match 1), geometrically, so a half-way match treats both sides alike.
class Canvas : public Component {
 public:
  Vec2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vec2 size);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);

  // Pixels per reference unit on a screen of `screenSize` pixels.
  float scaleFactorFor(Vec2 screenSize) const;
  // The same for the current Screen.
  float scaleFactor() const;

 private:
  Vec2 reference_{1080, 1920};
  float match_ = 0;
};

}  // namespace platform
