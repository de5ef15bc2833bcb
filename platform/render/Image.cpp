/*
 * Reads single pixels from a bottom-up RGBA buffer and writes the whole of it as a PNG.
 */
#include "platform/render/Image.hpp"

#include <stb/stb_image_write.h>

#include "platform/core/Log.hpp"

namespace platform {

Color32 Image::pixel(int x, int y) const {
  // In a picture 10 wide, (3, 2) starts at byte 92. Nothing is range-checked, so the point must
  // lie inside.
  const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Image::savePng(const std::string& file) const {
  const int stride = width * 4;
  // Start at the top row and step backwards through memory.
  const std::uint8_t* top = rgba.data() + std::size_t(height - 1) * std::size_t(stride);
  if (width <= 0 || height <= 0 || !stbi_write_png(file.c_str(), width, height, 4, top, -stride)) {
    log::error("Screenshot " + file + ": cannot write the PNG");
    return false;
  }
  return true;
}

}  // namespace platform
