#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// Pixels along each edge that the system covers or rounds off (a phone's notch, its home bar).
struct ScreenInsets {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

// The size of an engine's drawing surface in pixels (the drawable size on high-DPI screens). The
// render system keeps it current from the window; headless runs and tests set it. Screen
// positions are pixels from the bottom left.
class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {float(width_), float(height_)}; }
  void setSize(int width, int height);

  // Where the UI may place what must be seen and pressed; none on the desktop.
  const ScreenInsets& safeArea() const { return safeArea_; }
  void setSafeArea(const ScreenInsets& insets) { safeArea_ = insets; }
  // Pixels per density-independent pixel (1/160 inch), for touch targets of a physical size.
  float pixelsPerDp() const { return pixelsPerDp_; }
  void setPixelsPerDp(float ratio);

 private:
  int width_ = 1280;
  int height_ = 720;
  ScreenInsets safeArea_;
  float pixelsPerDp_ = 1;
};

}  // namespace platform
