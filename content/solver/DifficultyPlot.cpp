/*
 * Draws the solver's results as three bar charts stacked in one PNG. writeDifficultyPlot first
 * finds the largest random-play value, because it sets the height of the top panel and so of the
 * whole image. It then paints in layers: background, grid lines, bars, axes, titles. Later paint
 * covers earlier paint, so the order of the calls decides what stays visible. Columns follow the
 * order of the results, which must therefore be play order for the position numbers and the lines
 * between lives to be right.
 */
#include "content/solver/DifficultyPlot.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/solver/PlotGlyphs.hpp"
#include "platform/render/Image.hpp"

namespace content {

namespace {

constexpr int kColumn = 14;
constexpr int kBar = 10;
constexpr int kLeft = 70;
constexpr int kMargin = 20;
constexpr int kDecade = 40;
constexpr int kDecades = 5;
constexpr int kPerMove = 4;
constexpr int kMoves = 30;
constexpr int kPerRandomDecade = 16;
// Letters drawn at twice their pixels; a title above each panel, numbers at the left.
constexpr int kInk = 2;
constexpr int kLine = (kGlyphHeight + 3) * kInk;
// The strip between two panels: a title starts 4 pixels above the panel below it, and bars in the
// states panel are cut where the strip begins.
constexpr int kTitle = kLine + 6;
// Two rows of text under the lowest axis: the position numbers, then the title, which starts 4
// pixels above the image's bottom edge.
constexpr int kAxisText = 2 * kLine + 8;

struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kGrid{215, 215, 215};
constexpr Rgb kAxis{60, 60, 60};
constexpr Rgb kReachable{70, 120, 200};
constexpr Rgb kDead{210, 60, 50};
constexpr Rgb kSolution{150, 150, 150};
constexpr Rgb kDecision{240, 150, 30};
constexpr Rgb kRandom{120, 70, 170};

class Canvas {
 public:
  Canvas(int width, int height) {
    image_.width = width;
    image_.height = height;
    image_.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
  }
  // A filled box from (x0, y0) to (x1, y1), pixels from the bottom left, ends excluded.
  void fill(int x0, int y0, int x1, int y1, Rgb c) {
    // Clamping drops whatever part of a box lies outside the image, and a box with equal edges,
    // such as a bar of height zero, paints nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, image_.height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, image_.width); ++x) {
        std::uint8_t* p = &image_.rgba[static_cast<std::size_t>((y * image_.width + x) * 4)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
      }
  }
  // Text from (x, y), its bottom left; `right` puts its right end there instead.
  void text(int x, int y, const std::string& words, Rgb c, bool right = false) {
    const int advance = (kGlyphWidth + 1) * kInk;
    if (right) x -= static_cast<int>(words.size()) * advance;
    for (char letter : words) {
      for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
          if (glyphInk(letter, column, row)) {
            // Glyph rows count down from the top while the canvas counts up from the bottom, hence
            // the flip.
            const int px = x + column * kInk, py = y + (kGlyphHeight - 1 - row) * kInk;
            fill(px, py, px + kInk, py + kInk, c);
          }
      x += advance;
    }
  }
  const platform::Image& image() const { return image_; }

 private:
  platform::Image image_;
};

// Bar height on the log scale. The 2 extra pixels keep a count of 1 visible although its logarithm
// is 0: a count of 0 gives 0, 1 gives 2, 10 gives 42 and 1000 gives 122.
int logHeight(int count) {
  return count <= 0 ? 0 : 2 + static_cast<int>(std::lround(std::log10(count) * kDecade));
}

// A chance of 0 has no logarithm and gives 0, so that level gets no bar; a chance of 0.001 gives
// 3.
double randomPlay(const SolveResult& r) {
  return r.difficulty.randomWin > 0 ? -std::log10(r.difficulty.randomWin) : 0;
}

}  // namespace

bool writeDifficultyPlot(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                         std::string* error) {
  const int n = static_cast<int>(results.size());
  // Starting at 1 leaves the top panel at least one decade high, even without results.
  double hardest = 1;
  for (const SolveResult& r : results) hardest = std::max(hardest, randomPlay(r));
  const int randomDecades = static_cast<int>(std::ceil(hardest));
  const int randomStep = randomDecades > 10 ? 5 : 1;
  // Up to 10 decades get 16 pixels each. Beyond that the panel stays within 160 pixels, so 20
  // decades get 8 each, until the floor of 4 makes it grow again past 40 decades.
  const int perDecade = std::max(4, kPerRandomDecade * 10 / std::max(10, randomDecades));

  const int width = kLeft + n * kColumn + kMargin;
  const int right = width - kMargin;
  const int lower = kAxisText;
  const int middle = lower + kMoves * kPerMove + kTitle;
  const int upper = middle + kDecades * kDecade + kTitle;
  const int top = upper + randomDecades * perDecade;
  const int height = top + kTitle + kMargin;
  Canvas canvas(width, height);
  canvas.fill(0, 0, width, height, kBackground);
  const auto gridLine = [&](int y, const std::string& label) {
    canvas.fill(kLeft, y, right, y + 1, kGrid);
    canvas.text(kLeft - 6, y - kGlyphHeight * kInk / 2, label, kAxis, true);
  };
  for (int moves = 0; moves <= kMoves; moves += 10) gridLine(lower + moves * kPerMove, std::to_string(moves));
  for (int decade = 0; decade <= kDecades; ++decade)
    gridLine(middle + decade * kDecade, decade < 4 ? std::to_string(static_cast<int>(std::pow(10, decade)))
                                                   : "1E" + std::to_string(decade));
  for (int decade = 0; decade <= randomDecades; decade += randomStep)
    gridLine(upper + decade * perDecade, std::to_string(decade));

  for (int i = 0; i < n; ++i) {
    const SolveResult& r = results[static_cast<std::size_t>(i)];
    const int x = kLeft + i * kColumn + (kColumn - kBar) / 2;
    // One pixel wide, just left of this column's slot, and drawn through all three panels.
    if (i > 0 && r.lives != results[static_cast<std::size_t>(i - 1)].lives)
      canvas.fill(x - (kColumn - kBar) / 2 - 1, lower, x - (kColumn - kBar) / 2, top, kAxis);
    if (i % 10 == 0) {
      canvas.fill(x + kBar / 2, lower - 6, x + kBar / 2 + 1, lower, kAxis);
      const std::string position = std::to_string(i);
      canvas.text(x + kBar / 2 - static_cast<int>(position.size()) * (kGlyphWidth + 1) * kInk / 2,
                  lower - 8 - kLine, position, kAxis);
    }
    canvas.fill(x, middle, x + kBar, std::min(upper - kTitle, middle + logHeight(r.difficulty.reachable)), kReachable);
    // Painted after the reachable bar, so blue shows only above the red. Both heights are
    // logarithmic: 1000 reachable states with 100 dead give 122 and 82 pixels, not a tenth.
    canvas.fill(x, middle, x + kBar, std::min(upper - kTitle, middle + logHeight(r.difficulty.dead)), kDead);
    // Solutions longer than kMoves are drawn at the panel's full height, so they do not run into
    // the title above.
    const int moves = std::min(kMoves, static_cast<int>(r.actions.size()));
    canvas.fill(x, lower, x + kBar, lower + moves * kPerMove, kSolution);
    const int decisions = std::min(kMoves, r.difficulty.decisions);
    // Two pixels narrower on each side, which leaves the grey bar visible around it.
    canvas.fill(x + 2, lower, x + kBar - 2, lower + decisions * kPerMove, kDecision);
    // Needs no cap: randomDecades is the largest value rounded up, so the tallest bar ends at or
    // below top.
    canvas.fill(x, upper, x + kBar, upper + static_cast<int>(std::lround(randomPlay(r) * perDecade)), kRandom);
  }
  for (const int axis : {lower, middle, upper}) canvas.fill(kLeft, axis - 1, right, axis, kAxis);
  canvas.text(kLeft, lower - 2 * kLine - 4, "LEVEL POSITION (DARK LINES: THE LIVES GO UP)", kAxis);
  canvas.text(kLeft, middle - kTitle + 4, "MOVES: SHORTEST SOLUTION (GREY), DECISIONS ON IT (ORANGE)", kAxis);
  canvas.text(kLeft, upper - kTitle + 4, "STATES: REACHABLE (BLUE), DEAD (RED)", kAxis);
  canvas.text(kLeft, top + 6, "RANDOM PLAY: -LOG10 OF THE CHANCE THAT RANDOM TAPS FINISH", kAxis);
  if (canvas.image().savePng(file.string())) return true;
  if (error) *error = file.string() + ": the plot cannot be written";
  return false;
}

}  // namespace content
