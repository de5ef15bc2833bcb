#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// RGBA pixels (8 bits a channel, top row first) for UI pictures and glyphs. Works headless:
// the drawing backend uploads it when first drawn and again after each change.
class Texture {
 public:
  Texture(int width, int height, std::vector<std::uint8_t> rgba);

  // A PNG (or other stb_image format) file; nullptr and one error line naming the file on failure.
  [[nodiscard]] static std::shared_ptr<Texture> load(const std::string& file);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void setPixels(int width, int height, std::vector<std::uint8_t> rgba);
  std::uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace platform
