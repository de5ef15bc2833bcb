#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

// An RGBA picture of a drawn frame, rows stored from the bottom up as the screen counts them.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // (x, y) in pixels from the bottom left.
  Color32 pixel(int x, int y) const;
  // Writes a PNG (top row first, as viewers expect); false and one error line on failure.
  bool savePng(const std::string& file) const;
};

}  // namespace platform
