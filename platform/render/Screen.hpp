#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// The size of the drawing surface in pixels (the drawable size on high-DPI screens). The window
// keeps it current; headless runs and tests set it. Screen positions are pixels from the bottom
// left.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static Vec2 size() { return {float(width_), float(height_)}; }
  static void setSize(int width, int height);

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace platform
