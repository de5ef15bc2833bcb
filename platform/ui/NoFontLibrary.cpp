#include "platform/ui/FontLibrary.hpp"

// The fonts of programs that never show a frame (the content tools): they render no text, so they
// need not link SDL2_ttf. Text is only ever drawn, so what runs is the same without it.
namespace platform {

class OpenFonts {};

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

std::shared_ptr<Texture> FontLibrary::render(const std::string&, int, const std::string&) {
  return nullptr;
}

}  // namespace platform
