// Lays screenshots out as one sheet, each shrunk to a tile, as seen with a kind of dichromacy:
//   tether_simulate_vision <protanopia|deuteranopia|tritanopia|none> <columns> <tile WxH>
//                          <sheet.png> <shot.png>...
// A shot that cannot be read gives one line naming it, and no sheet is written.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "content/vision/ColourVision.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Texture.hpp"

namespace {

// The shot's pixels averaged over the tile's share of it (top row first, as loaded).
void drawTile(const platform::Texture& shot, const content::ColourVision& vision, int tileW, int tileH,
              int left, int top, platform::Image& sheet) {
  const auto& in = shot.pixels();
  for (int y = 0; y < tileH; ++y)
    for (int x = 0; x < tileW; ++x) {
      const int x0 = x * shot.width() / tileW, x1 = std::max(x0 + 1, (x + 1) * shot.width() / tileW);
      const int y0 = y * shot.height() / tileH, y1 = std::max(y0 + 1, (y + 1) * shot.height() / tileH);
      float sum[3] = {0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 3; ++c) sum[c] += in[(std::size_t(sy) * shot.width() + sx) * 4 + c];
      const float n = float((x1 - x0) * (y1 - y0)) * 255;
      const platform::Color seen = vision.seen({sum[0] / n, sum[1] / n, sum[2] / n, 1});
      // The sheet's rows count from the bottom.
      const std::size_t at = (std::size_t(sheet.height - 1 - (top + y)) * sheet.width + left + x) * 4;
      sheet.rgba[at] = std::uint8_t(seen.r * 255 + 0.5f);
      sheet.rgba[at + 1] = std::uint8_t(seen.g * 255 + 0.5f);
      sheet.rgba[at + 2] = std::uint8_t(seen.b * 255 + 0.5f);
      sheet.rgba[at + 3] = 255;
    }
}

}  // namespace

int main(int argc, char** argv) {
  int columns = 0, tileW = 0, tileH = 0;
  if (argc < 6 || std::sscanf(argv[2], "%d", &columns) != 1 || columns < 1 ||
      std::sscanf(argv[3], "%dx%d", &tileW, &tileH) != 2 || tileW < 1 || tileH < 1) {
    std::cerr << "usage: tether_simulate_vision <protanopia|deuteranopia|tritanopia|none> <columns> <tile WxH> "
                 "<sheet.png> <shot.png>...\n";
    return 2;
  }
  const std::string name = argv[1];
  const auto vision = content::ColourVision::named(name == "none" ? "full colour vision" : name);
  if (!vision) {
    std::cerr << "tether_simulate_vision: no colour vision called " << name << "\n";
    return 2;
  }
  std::vector<std::shared_ptr<platform::Texture>> shots;
  for (int i = 5; i < argc; ++i) {
    shots.push_back(platform::Texture::load(argv[i]));
    if (!shots.back()) return 1;  // the loader named the file
  }
  const int rows = (int(shots.size()) + columns - 1) / columns;
  platform::Image sheet{columns * tileW, rows * tileH, {}};
  sheet.rgba.assign(std::size_t(sheet.width) * sheet.height * 4, 255);
  for (std::size_t i = 0; i < shots.size(); ++i)
    drawTile(*shots[i], *vision, tileW, tileH, int(i % columns) * tileW, int(i / columns) * tileH, sheet);
  return sheet.savePng(argv[4]) ? 0 : 1;
}
