#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.hpp"

namespace platform {

// Opens fonts (SDL2_ttf) once per file and pixel size, and renders text with them in white.
// A font that cannot be opened logs one error line, the first time only.
class FontLibrary {
 public:
  // The text's glyphs as RGBA, lines split at '\n'; nullptr when the font is missing.
  static std::shared_ptr<Texture> render(const std::string& fontPath, int pixelSize,
                                         const std::string& text);
};

}  // namespace platform
