#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// The size of an engine's drawing surface in pixels (the drawable size on high-DPI screens). The
// render system keeps it current from the window; headless runs and tests set it. Screen
// positions are pixels from the bottom left.
class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {float(width_), float(height_)}; }
  void setSize(int width, int height);

 private:
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace platform
