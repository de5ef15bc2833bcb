#pragma once

namespace content {

// A 5 by 7 pixel letter for the plots' labels (the tools draw no fonts): capitals, digits and
// " -.,:/()=". Whether the pixel at `column` (0 to 4, from the left) and `row` (0 to 6, from the
// top) is inked; an unknown letter is blank.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
bool glyphInk(char letter, int column, int row);

}  // namespace content
