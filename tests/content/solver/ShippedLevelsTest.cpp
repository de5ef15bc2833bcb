#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/SolveAll.hpp"
#include "platform/render/Materials.hpp"

namespace content::testing {
namespace {

// The build writes the level scenes beside the tests: <build>/assets/scenes.
std::filesystem::path builtScenes() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "scenes";
}

TEST(ShippedLevels, EveryLevelIsFinishedByTheSolver) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "solving every level is too slow under the sanitizers; the plain build proves them";
#endif
  std::string error;
  const std::vector<std::string> names = levelList(builtScenes(), &error);
  if (names.empty()) GTEST_SKIP() << "no level scenes built yet: " << error;
  platform::Materials::setAssetRoot(std::string(TETHER_SOURCE_DIR) + "/assets");

  std::vector<SolverLevel> levels;
  for (std::size_t i = 0; i < names.size(); ++i) {
    SolverLevel level;
    ASSERT_TRUE(levelFromFile(builtScenes() / (names[i] + ".json"), static_cast<int>(i), &level, &error))
        << error;
    levels.push_back(std::move(level));
  }
  const QuietLog quiet;
  for (const SolveResult& result : solveAll(levels, {}, 2)) {
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.solvable) << result.level << " (position " << result.position
                                 << ") cannot be finished with " << result.lives << " lives";
    EXPECT_TRUE(result.logProblems.empty()) << result.level << ": " << result.logProblems.front();
  }
}

}  // namespace
}  // namespace content::testing
