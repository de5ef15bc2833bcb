#include "platform/core/Screen.hpp"

#include <algorithm>

namespace platform {

void Screen::setSize(int width, int height) {
  // A minimised window reports 0; keep conversions finite.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace platform
