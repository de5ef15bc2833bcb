/*
 * Decodes picture files into RGBA pixels in memory and counts each replacement, so a holder can
 * tell from the version that its own copy is out of date.
 */
#include "platform/render/Texture.hpp"

#include <stb/stb_image.h>

#include "platform/core/Log.hpp"
#include "platform/core/RegularFile.hpp"

namespace platform {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
  // Far above any picture of ours (icons of a few kilobytes).
  constexpr std::size_t kMaxPictureBytes = 16u << 20;
  const RegularFileRead read = readRegularFile(file, kMaxPictureBytes);
  if (!read.ok()) {
    log::error("Picture " + file + ": cannot be read (" + read.problem() + ")");
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file has, which is why the copy below
  // takes w * h * 4 bytes; `channels` only receives the file's own count.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(read.text.data()),
                                        static_cast<int>(read.text.size()), &w, &h, &channels, 4);
  if (!data) {
    log::error("Picture " + file + ": " + stbi_failure_reason());
    return nullptr;
  }
  // Widened before multiplying, so the product is not computed in int.
  std::vector<std::uint8_t> rgba(data, data + std::size_t(w) * std::size_t(h) * 4);
  stbi_image_free(data);
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace platform
