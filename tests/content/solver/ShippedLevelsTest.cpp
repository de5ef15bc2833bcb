#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/SolveAll.hpp"
#include "platform/core/Assets.hpp"

namespace content::testing {
namespace {

// The scene files the game loads: the build writes the level scenes into its assets folder.
LevelPlaces shippedPlaces() {
  return {platform::assetsRoot() / "scenes", std::filesystem::path(TETHER_SOURCE_DIR) / "content" / "levels"};
}

TEST(ShippedLevels, EveryLevelIsFinishedByTheSolver) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "solving every level is too slow under the sanitizers; the plain build proves them";
#endif
  const LevelPlaces places = shippedPlaces();
  if (!std::filesystem::is_directory(places.scenesDir)) GTEST_SKIP() << "no level scenes built yet";
  std::vector<SolverLevel> levels;
  std::string error;
  ASSERT_TRUE(readLevels(places, LevelForm::SceneFile, {}, -1, &levels, &error)) << error;

  const QuietLog quiet;
  for (const SolveResult& result : solveAll(levels, {.shortest = false}, 2)) {
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.solvable) << result.level << " (position " << result.position
                                 << ") cannot be finished with " << result.lives << " lives";
    for (const std::string& line : result.logProblems) ADD_FAILURE() << result.level << ": " << line;
  }
}

// The branching that orders the levels, read from either form of a level, counts the moves the
// search meets at the start: Snare's three starters alone and after each of twelve views, a
// starter and a switcher; the tutorial's title letters are no moves.
TEST(ShippedLevels, BranchingIsTheMovesOpenAtTheStart) {
  const LevelPlaces places = shippedPlaces();
  if (!std::filesystem::is_directory(places.scenesDir)) GTEST_SKIP() << "no level scenes built yet";
  for (const LevelForm form : {LevelForm::SceneFile, LevelForm::Source}) {
    std::vector<SolverLevel> levels;
    std::string error;
    ASSERT_TRUE(readLevels(places, form, {"Snare", "Tutorial", "Switcher"}, -1, &levels, &error)) << error;
    EXPECT_EQ(levels[0].branching, 3 * 13);
    EXPECT_EQ(levels[1].branching, 1);
    EXPECT_EQ(levels[2].branching, 2);
  }
}

}  // namespace
}  // namespace content::testing
