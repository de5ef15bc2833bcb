/*
 * Keeps one GL texture per picture, keyed by the picture's address, and a white 1x1 texture for
 * draws without one. Binding compares the stored owner and version with the picture and uploads
 * only when either differs. The owner is a weak reference, so the cache does not keep pictures
 * alive; their GL textures remain until dropUnused or the destructor deletes them.
 */
#include "platform/render/gl/TextureCache.hpp"

#include "platform/render/gl/Gl.hpp"

namespace platform {

namespace {
void upload(unsigned id, int width, int height, const std::uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // GL's default minifying filter expects mipmaps, and only level 0 is uploaded. Without this line
  // the texture would be incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

TextureCache::TextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  upload(white_, 1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [texture, entry] : textures_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

unsigned TextureCache::bind(const std::shared_ptr<Texture>& texture) {
  // The upload reads width * height * 4 bytes, 16 for a 2x2 picture, so a shorter buffer would be
  // read past its end. Widening before multiplying avoids int overflow.
  if (!texture || texture->pixels().size() <
                      std::size_t(texture->width()) * std::size_t(texture->height()) * 4) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
  }
  Entry& e = textures_[texture.get()];
  // A new picture can get the address of a destroyed one, so the key alone proves nothing.
  // Comparing ownership tells them apart, and a new entry's empty owner also counts as stale,
  // which forces the first upload even at version 0.
  const bool stale = e.owner.owner_before(texture) || texture.owner_before(e.owner);
  if (!e.id) glGenTextures(1, &e.id);
  if (stale || e.version != texture->version()) {
    upload(e.id, texture->width(), texture->height(), texture->pixels().data());
    e.owner = texture;
    e.version = texture->version();
  }
  glBindTexture(GL_TEXTURE_2D, e.id);
  return e.id;
}

void TextureCache::dropUnused() {
  // Erasing invalidates the iterator, so the loop continues from the one erase returns and steps
  // forward only when an entry stays.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
