/*
 * Holds the letter shapes as text and turns a letter into pixel coordinates. Ask hasGlyph first:
 * glyphPixels throws std::out_of_range for a letter without a shape.
 */
#include "content/levels/TitleGlyphs.hpp"

#include <array>
#include <map>

namespace content {

namespace {
// Rows from the top, '#' for a pixel.
const std::map<char, std::array<const char*, 5>>& glyphs() {
  static const std::map<char, std::array<const char*, 5>> kGlyphs{
      {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
      {'E', {"###", "#..", "##.", "#..", "###"}},
      {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
      {'R', {"###", "#.#", "##.", "#.#", "#.#"}},
  };
  return kGlyphs;
}
}  // namespace

bool hasGlyph(char letter) { return glyphs().contains(letter); }

std::vector<glm::ivec2> glyphPixels(char letter) {
  std::vector<glm::ivec2> pixels;
  const auto& rows = glyphs().at(letter);
  // The text starts at the top but y counts from the bottom, so row 0 becomes y = 4 and row 4
  // becomes y = 0.
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 3; ++column)
      if (rows[static_cast<std::size_t>(row)][column] == '#') pixels.push_back({column, 4 - row});
  return pixels;
}

}  // namespace content
