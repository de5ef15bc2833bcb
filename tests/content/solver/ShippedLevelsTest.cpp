#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/SolveAll.hpp"
#include "platform/render/Materials.hpp"

namespace content::testing {
namespace {

// The build writes the level scenes beside the tests: <build>/assets/scenes.
LevelPlaces shippedPlaces() {
  const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  const std::filesystem::path levels = std::filesystem::path(TETHER_SOURCE_DIR) / "content" / "levels";
  return {levels / "ORDER", build / "assets" / "scenes", levels};
}

// Until the level builder's registry names the game's components, its scene files hold bare objects.
bool holdsLevelComponents(const std::filesystem::path& sceneFile) {
  std::ifstream in(sceneFile);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("LevelContainer") != std::string::npos;
}

TEST(ShippedLevels, EveryLevelIsFinishedByTheSolver) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "solving every level is too slow under the sanitizers; the plain build proves them";
#endif
  const LevelPlaces places = shippedPlaces();
  if (!std::filesystem::is_directory(places.scenesDir)) GTEST_SKIP() << "no level scenes built yet";
  platform::Materials::setAssetRoot(std::string(TETHER_SOURCE_DIR) + "/assets");
  std::vector<SolverLevel> levels;
  std::string error;
  ASSERT_TRUE(readLevels(places, LevelForm::SceneFile, {}, -1, &levels, &error)) << error;
  if (!holdsLevelComponents(places.scenesDir / (levels.front().name + ".json")))
    GTEST_SKIP() << "the level scene files hold no game components yet";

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
