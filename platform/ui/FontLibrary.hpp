#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

class OpenFonts;

// An engine's fonts (SDL2_ttf), opened once per file and pixel size, to render text with in
// white. A font that cannot be opened logs one error line, the first time only.
class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  [[nodiscard]] static FontLibrary& of(Engine& engine) { return engine.resource<FontLibrary>(); }

  // The text's glyphs as RGBA, lines split at '\n'; nullptr when the font is missing.
  [[nodiscard]] std::shared_ptr<Texture> render(const std::string& fontPath, int pixelSize,
                                                const std::string& text);

 private:
  std::unique_ptr<OpenFonts> open_;
};

}  // namespace platform
