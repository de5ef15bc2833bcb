/*
 * Draws the solver's results as a bar chart in a memory image and saves it as a PNG. The lower
 * band holds move counts on a linear scale, the upper band state counts on a logarithmic one, and
 * both share one column per result. Drawing goes from back to front, since a later fill replaces
 * the pixels of an earlier one: background, grid, bars, then the two base lines.
 */
#include "content/solver/DifficultyPlot.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Image.hpp"

namespace content {

namespace {

constexpr int kColumn = 14;
constexpr int kBar = 10;
constexpr int kMargin = 20;
constexpr int kDecade = 40;
constexpr int kDecades = 5;
constexpr int kPerMove = 4;
constexpr int kMoves = 30;
constexpr int kGap = 20;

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

class Canvas {
 public:
  Canvas(int width, int height) {
    image_.width = width;
    image_.height = height;
    image_.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
  }
  // A filled box from (x0, y0) to (x1, y1), pixels from the bottom left, ends excluded.
  void fill(int x0, int y0, int x1, int y1, Rgb c) {
    // Clipping to the image here lets callers pass boxes that reach over an edge or are empty;
    // those parts draw nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, image_.height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, image_.width); ++x) {
        std::uint8_t* p = &image_.rgba[static_cast<std::size_t>((y * image_.width + x) * 4)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
      }
  }
  const platform::Image& image() const { return image_; }

 private:
  platform::Image image_;
};

// Bar height for a count: 0 draws nothing, while 1 has logarithm 0 and still gets 2 pixels, so it
// shows above the base line. 100 gives 2 + 2 * 40 = 82.
int logHeight(int count) {
  return count <= 0 ? 0 : 2 + static_cast<int>(std::lround(std::log10(count) * kDecade));
}

}  // namespace

bool writeDifficultyPlot(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                         std::string* error) {
  const int n = static_cast<int>(results.size());
  const int width = 2 * kMargin + n * kColumn;
  const int lower = kMargin;
  // With these constants the lower band starts at 20, the upper one at 20 + 30 * 4 + 20 = 160, and
  // the image is 160 + 5 * 40 + 20 = 380 high.
  const int upper = lower + kMoves * kPerMove + kGap;
  const int height = upper + kDecades * kDecade + kMargin;
  Canvas canvas(width, height);
  canvas.fill(0, 0, width, height, kBackground);
  for (int decade = 0; decade <= kDecades; ++decade)
    canvas.fill(kMargin, upper + decade * kDecade, width - kMargin, upper + decade * kDecade + 1, kGrid);
  for (int moves = 0; moves <= kMoves; moves += 5)
    canvas.fill(kMargin, lower + moves * kPerMove, width - kMargin, lower + moves * kPerMove + 1, kGrid);
  for (int i = 0; i < n; ++i) {
    const SolveResult& r = results[static_cast<std::size_t>(i)];
    const int x = kMargin + i * kColumn + (kColumn - kBar) / 2;
    if (i > 0 && r.lives != results[static_cast<std::size_t>(i - 1)].lives)
      canvas.fill(x - (kColumn - kBar) / 2 - 1, lower, x - (kColumn - kBar) / 2, height - kMargin, kAxis);
    if (i % 10 == 0) canvas.fill(x + kBar / 2, lower - 6, x + kBar / 2 + 1, lower, kAxis);
    // Bars stop at the top grid line: a count of 100000 would reach 202 pixels, and is cut to 200.
    const int top = upper + kDecades * kDecade;
    canvas.fill(x, upper, x + kBar, std::min(top, upper + logHeight(r.difficulty.reachable)), kReachable);
    canvas.fill(x, upper, x + kBar, std::min(top, upper + logHeight(r.difficulty.dead)), kDead);
    const int moves = std::min(kMoves, static_cast<int>(r.actions.size()));
    canvas.fill(x, lower, x + kBar, lower + moves * kPerMove, kSolution);
    const int decisions = std::min(kMoves, r.difficulty.decisions);
    // Two pixels narrower on each side than the solution bar, so the grey stays visible around the
    // orange.
    canvas.fill(x + 2, lower, x + kBar - 2, lower + decisions * kPerMove, kDecision);
  }
  canvas.fill(kMargin, lower - 1, width - kMargin, lower, kAxis);
  canvas.fill(kMargin, upper - 1, width - kMargin, upper, kAxis);
  if (canvas.image().savePng(file.string())) return true;
  if (error) *error = file.string() + ": the plot cannot be written";
  return false;
}

}  // namespace content
