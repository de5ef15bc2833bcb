// The shipped second half repeats no layout: no two of its levels of eight hooks or more share
// 60 % of their hooks (content::findClonePairs), but for the few the levels' README names, with why.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "content/levels/LevelParser.hpp"
#include "content/levels/LevelSimilarity.hpp"
#include "tests/content/levels/ShippedLevels.hpp"

namespace content {
namespace {

// The pairs the levels' README names, with why, in its table under "## Shared layouts":
// "| first | second | why |" rows.
std::set<std::pair<std::string, std::string>> namedPairs() {
  std::ifstream in(testing::kLevelsDir + "/README.md");
  std::set<std::pair<std::string, std::string>> named;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) inSection = line == "## Shared layouts";
    if (!inSection || !line.starts_with("| ") || line.starts_with("| first")) continue;
    std::istringstream cells(line);
    std::string bar, first, second;
    cells >> bar >> first >> bar >> second;
    named.insert({first, second});
  }
  return named;
}

TEST(ClonePairs, TheSecondHalfRepeatsNoLayoutButThoseNamed) {
  constexpr std::size_t kFrom = 40, kTo = 79, kMostNamed = 3;
  const std::vector<std::string> order = testing::shippedLevels();
  ASSERT_GT(order.size(), kTo);
  std::vector<NamedLevel> half;
  for (std::size_t i = kFrom; i <= kTo; ++i)
    half.push_back({order[i], readLevel(testing::sourceOf(order[i]))});
  const auto named = namedPairs();
  EXPECT_LE(named.size(), kMostNamed);
  for (const ClonePair& pair : findClonePairs(half)) {
    EXPECT_TRUE(named.count({pair.first, pair.second}))
        << pair.first << " and " << pair.second << " share " << pair.overlap.shared << " of "
        << pair.overlap.smaller << " hooks";
  }
}

}  // namespace
}  // namespace content
