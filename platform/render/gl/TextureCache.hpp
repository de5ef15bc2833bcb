#pragma once
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.hpp"

namespace platform {

// GL textures of the UI's pictures, uploaded when first drawn and again after each change.
class TextureCache {
 public:
  TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GL name for `texture`, or a white pixel for none (flat colours share the textured path).
  unsigned bind(const std::shared_ptr<Texture>& texture);
  void dropUnused();

 private:
  struct Entry {
    unsigned id = 0;
    std::uint64_t version = 0;
    std::weak_ptr<Texture> owner;
  };
  unsigned white_ = 0;
  std::unordered_map<const Texture*, Entry> textures_;
};

}  // namespace platform
