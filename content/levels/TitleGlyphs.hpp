#pragma once
#include <vector>

#include <glm/vec2.hpp>

namespace content {

// Letters of the title as pixels on a 3 by 5 grid: column 0 at the left, row 0 at the bottom.
bool hasGlyph(char letter);
std::vector<glm::ivec2> glyphPixels(char letter);

}  // namespace content
