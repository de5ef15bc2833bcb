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
  for (const SolveResult& result : solveAll(levels, {}, 2)) {
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.solvable) << result.level << " (position " << result.position
                                 << ") cannot be finished with " << result.lives << " lives";
    for (const std::string& line : result.logProblems) ADD_FAILURE() << result.level << ": " << line;
  }
}

}  // namespace
}  // namespace content::testing
