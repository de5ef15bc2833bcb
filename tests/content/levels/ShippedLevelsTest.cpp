// Every shipped level, played in the real game from the scene file the build made of its source: the intended taps (and views, dragged) finish it
// without losing a life, and from the fourth level on a tempting first tap costs one.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/levels/LevelParser.hpp"
#include "tests/content/levels/ShippedLevels.hpp"

namespace content::testing {
namespace {

// Position counts from zero along the shipped order, so the fourth level has position 3.
struct ShippedLevel {
  std::string name;
  int position = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the level's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ShippedLevel& level, std::ostream* out) { *out << level.name; }

std::vector<ShippedLevel> levels() {
  std::vector<ShippedLevel> out;
  const auto order = shippedLevels();
  for (std::size_t i = 0; i < order.size(); ++i) out.push_back({order[i], static_cast<int>(i)});
  return out;
}

class ShippedLevelTest : public ::testing::TestWithParam<ShippedLevel> {
 protected:
  // Every call empties the folder again, so a world made from it starts without the settings an
  // earlier world of the same level may have left.
  std::filesystem::path store() const { return freshStore("level-" + GetParam().name); }
  const LevelSource source = readLevel(sourceOf(GetParam().name));
  const std::vector<std::string> order = shippedLevels();
};

TEST_P(ShippedLevelTest, TheIntendedTapsFinishItWithoutLosingALife) {
  TestWorld world(shippedAt(order, GetParam().position, store()));
  const int lives = world.controler->GetLifes();
  // Without a hook at the start, the closing check for zero hooks would prove nothing.
  ASSERT_GT(world.hooksLeft(), 0);
  for (const PlayStep& step : source.solution) {
    if (step.isView()) {
      ASSERT_TRUE(world.lineUp(step.viewFrom, step.viewTo))
          << "no drag lines up " << step.viewFrom << " with " << step.viewTo;
      continue;
    }
    ASSERT_TRUE(world.tap(step.button)) << step.button;
    EXPECT_EQ(world.controler->GetLifes(), lives) << "the tap on " << step.button << " cost a life";
  }
  EXPECT_EQ(world.hooksLeft(), 0);
}

TEST_P(ShippedLevelTest, EachTrapCostsALifeFromTheFourthLevelOn) {
  if (GetParam().position >= 3) {
    EXPECT_FALSE(source.traps.empty()) << "no first wrong move is named";
  }
  for (const std::string& trap : source.traps) {
    // Each trap is claimed as a first move, so each gets a new world: in a shared one, the second
    // trap would start with a life already lost.
    TestWorld world(shippedAt(order, GetParam().position, store()));
    const int lives = world.controler->GetLifes();
    const int hooks = world.hooksLeft();
    ASSERT_TRUE(world.tap(trap));
    EXPECT_EQ(world.controler->GetLifes(), lives - 1) << "the first tap on " << trap;
    EXPECT_EQ(world.hooksLeft(), hooks) << "the first tap on " << trap << " removed a hook";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::ValuesIn(levels()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& level) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and no name twice, so the level names in the order list must keep to
                           // that.
                           return level.param.name;
                         });

}  // namespace
}  // namespace content::testing
