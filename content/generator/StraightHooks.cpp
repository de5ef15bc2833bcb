#include "content/generator/StraightHooks.hpp"

#include <cmath>
#include <sstream>

#include "content/levels/LevelParser.hpp"

namespace content {

namespace {
// A hook of two elements takes three grid steps with its end; rows lie two steps apart, the
// starters and their cables between them.
constexpr int kLength = 2;
constexpr int kColumnStep = kLength + 1;
constexpr int kRowStep = 2;
}  // namespace

std::string straightHooksSource(int count) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const int rows = columns == 0 ? 0 : (count + columns - 1) / columns;
  std::ostringstream text;
  text << "# " << count << " straight hooks, each on its own starter (written by tether_generate_level)\n";
  std::ostringstream solution;
  for (int i = 0; i < count; ++i) {
    const int x = (i % columns) * kColumnStep - columns * kColumnStep / 2;
    const int y = (i / columns) * kRowStep - rows * kRowStep / 2;
    const int tip = x + 1;
    text << "hook H" << i << ' ' << x << ' ' << y << " 0 +x " << kLength << '\n'
         << "starter s" << i << ' ' << tip << ' ' << y - 1 << " -1 -z\n"
         << "cable s" << i << ' ' << tip << ',' << y - 1 << ",0 H" << i << '\n';
    solution << " s" << i;
  }
  text << "solution" << solution.str() << '\n';
  return text.str();
}

LevelSource straightHooks(int count) {
  return parseLevel(straightHooksSource(count), "Straight" + std::to_string(count) + ".level");
}

}  // namespace content
