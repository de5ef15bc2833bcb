#pragma once

namespace platform {

// An axis-aligned rectangle from its bottom-left corner: pixels on screen, or 0..1 fractions
// for viewports and texture coordinates.
struct Rect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
