/*
 * Holds RGBA pixels, decoded by stb_image or passed in, and raises a version at each replacement
 * so that a copy made earlier can be told to be stale.
 */
#include "platform/render/Texture.hpp"

#include <stb/stb_image.h>

#include "platform/core/Log.hpp"

namespace platform {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb_image deliver four channels whatever the file holds, hence w * h * 4
  // bytes below.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) {
    log::error("Picture " + file + ": " + stbi_failure_reason());
    return nullptr;
  }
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
