/*
 * Turns text into white RGBA textures through SDL_ttf. Each request first gets its font from a
 * cache that opens files on demand and remembers failures, then draws the glyphs to a surface,
 * converts that to a fixed byte order and copies it into a tightly packed texture.
 */
#include "platform/ui/FontLibrary.hpp"

#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "platform/core/Log.hpp"

namespace platform {
namespace {

struct CloseFont {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

class OpenFonts {
 public:
  TTF_Font* open(const std::string& path, int pixelSize) {
    // Failures are kept by path alone, so one failed size rules out the file at every size, and it
    // is not tried again.
    if (failed_.contains(path)) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) return fail(path);
    // A folder or a named pipe in the font's place would abort or hang the reader.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      // Sets the reason that fail() reads back through TTF_GetError().
      TTF_SetError("not a regular file");
      return fail(path);
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) return fail(path);
    // The map owns the font; callers get a plain pointer that lasts as long as this cache.
    open_.emplace(std::move(key), std::unique_ptr<TTF_Font, CloseFont>(font));
    return font;
  }

 private:
  TTF_Font* fail(const std::string& path) {
    log::error("UI text: cannot open font " + path + ": " + TTF_GetError());
    failed_.insert(path);
    return nullptr;
  }

  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, CloseFont>> open_;
  std::set<std::string> failed_;
};

FontLibrary::FontLibrary() : open_(std::make_unique<OpenFonts>()) {}
// Defined here because destroying the unique_ptr needs the complete OpenFonts type.
FontLibrary::~FontLibrary() = default;

std::shared_ptr<Texture> FontLibrary::render(const std::string& fontPath, int pixelSize,
                                             const std::string& text) {
  TTF_Font* font = open_->open(fontPath, pixelSize);
  if (!font) return nullptr;
  // Wrapping at width 0 breaks lines only at '\n'.
  std::unique_ptr<SDL_Surface, FreeSurface> glyphs(
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
  if (!glyphs) {
    log::error("UI text: cannot render \"" + text + "\" with " + fontPath + ": " + TTF_GetError());
    return nullptr;
  }
  std::unique_ptr<SDL_Surface, FreeSurface> rgba(
      SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  const int w = rgba->w, h = rgba->h;
  std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
  // Rows are copied one by one because a surface's pitch may exceed w * 4. With w = 3 and a pitch
  // of 16, row 2 is read at byte 32 and written at byte 24.
  for (int row = 0; row < h; ++row)
    std::memcpy(pixels.data() + std::size_t(row) * std::size_t(w) * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(row) * rgba->pitch,
                std::size_t(w) * 4);
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

}  // namespace platform
