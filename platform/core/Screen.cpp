#include "platform/core/Screen.hpp"

#include <algorithm>

namespace platform {

void Screen::setSize(int width, int height) {
  // A minimised window reports 0; keep conversions finite.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Screen::setPixelsPerDp(float ratio) {
  // An unknown density (0, or a display that reports none) counts as one pixel per dp.
  pixelsPerDp_ = ratio > 0 ? ratio : 1;
}

}  // namespace platform
