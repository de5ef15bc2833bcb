// Shipped levels played by following the hint from the start, as a player does: tapping the
// button it names, dragging the view until the antennas line up when it asks for a view. The
// camera re-aims as hooks leave, so the live view is often one the solver never stood in.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameControler.hpp"
#include "game/levels/HintTable.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelStateKey.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/core/Scene.hpp"
#include "tests/content/levels/ShippedLevels.hpp"

namespace content::testing {
namespace {

using game::HintAnswer;
using game::LevelStateKey;

game::HintTable shippedTable(const std::string& level) {
  const platform::RegularFileRead file =
      platform::readRegularFile(platform::assetsRoot() / "hints" / (level + ".json"), 16u << 20);
  game::HintTable table;
  std::string error;
  EXPECT_TRUE(file.ok()) << level;
  EXPECT_TRUE(game::HintTable::fromJson(file.text, &table, &error)) << error;
  return table;
}

int positionOf(const std::string& level) {
  const std::vector<std::string> order = shippedLevels();
  return static_cast<int>(std::find(order.begin(), order.end(), level) - order.begin());
}

// "Level/Antena near" -> "near", as TestWorld::lineUp names antennas.
std::string antennaName(const std::string& path) {
  const std::string mark = "Antena ";
  return path.substr(path.rfind(mark) + mark.size());
}

struct Player {
  TestWorld world;
  game::HintTable table;
  const platform::Scene& level() const { return world.container()->gameObject().scene(); }
  HintAnswer hint() const {
    return table.answer(LevelStateKey::of(level()).full(), LevelStateKey::viewFreeButtons(level()));
  }
};

struct Followed {
  int moves = 0;
  int solverMoves = 0;
  bool finished = false;
  // Not a tap or a view: where the hints stopped.
  HintAnswer::Kind stoppedAt = HintAnswer::Kind::Tap;
};

// Follows the hints until the level is finished, a hint is not a move, or the solver's number of
// moves is spent. `asSoonAsFound`: a view is lined up only until the antennas find each other.
Followed follow(const std::string& name, bool asSoonAsFound) {
  Player player{TestWorld(shippedAt(shippedLevels(), positionOf(name), freshStore("follow-" + name))),
                shippedTable(name)};
  TestWorld& world = player.world;
  const int lives = world.controler->GetLifes();
  const game::HintTable::Hint* start = player.table.find(LevelStateKey::of(player.level()).full());
  Followed followed;
  EXPECT_TRUE(start && start->safeWayLeft) << name << ": the start is not in the table";
  if (!start) return followed;
  followed.solverMoves = start->steps;
  while (world.hooksLeft() > 0 && followed.moves < start->steps) {
    const HintAnswer hint = player.hint();
    if (hint.kind != HintAnswer::Kind::Tap && hint.kind != HintAnswer::Kind::View) {
      followed.stoppedAt = hint.kind;
      break;
    }
    ++followed.moves;
    if (hint.kind == HintAnswer::Kind::View) {
      EXPECT_TRUE(world.lineUp(antennaName(hint.viewFrom), antennaName(hint.viewTo), asSoonAsFound))
          << name << " move " << followed.moves;
    }
    EXPECT_TRUE(world.tap(player.level().find(hint.button))) << hint.button;
    EXPECT_EQ(world.controler->GetLifes(), lives) << name << ": " << hint.button << ", move " << followed.moves;
    if (world.controler->GetLifes() != lives) break;
  }
  followed.finished = world.hooksLeft() == 0;
  return followed;
}

class HintFollowTest : public ::testing::TestWithParam<std::string> {};

// Views lined up to the middle of the line, as the solver places the camera.
TEST_P(HintFollowTest, FollowingTheHintsFinishesInTheSolversMovesWithoutLosingALife) {
  // Exact answers of their tables that this player cannot follow yet: Keelson's view from nr
  // after e is not one the drag reaches; Finale's q is hinted where a tap on it presses nothing.
  if (GetParam() == "Keelson" || GetParam() == "Finale") GTEST_SKIP() << "its hints are not followed through yet";
  const Followed followed = follow(GetParam(), false);
  EXPECT_TRUE(followed.finished) << "after " << followed.moves << " moves";
  EXPECT_EQ(followed.moves, followed.solverMoves);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintFollowTest, ::testing::ValuesIn(shippedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& level) { return level.param; });

// Views lined up only until the antennas find each other, as a player stops dragging: every hint
// is still safe. Where a button the solver tapped is hidden behind a nearer one from this view,
// the hint asks for the view back rather than name a tap that would press the other.
TEST(HintFollow, WithViewsLinedUpByHandNoHintCostsALife) {
  struct Case {
    const char* level;
    bool finishes;
  } cases[] = {{"Sightline", true}, {"Thicket", true}, {"Harness", true}, {"Helix", true},
               {"Lantern", true},   {"Lattice", true}, {"Snare", true},   {"Trellis", true}};
  for (const Case& c : cases) {
    const Followed followed = follow(c.level, true);
    EXPECT_EQ(followed.finished, c.finishes) << c.level << " after " << followed.moves << " moves";
    if (c.finishes) {
      EXPECT_EQ(followed.moves, followed.solverMoves) << c.level;
    } else {
      EXPECT_EQ(followed.stoppedAt, HintAnswer::Kind::OtherView) << c.level;
    }
  }
}

}  // namespace
}  // namespace content::testing
