#pragma once
// The shipped level list and sources, and a settings folder per test process, for playing the
// shipped levels in the test world (shippedAt).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/levels/LevelOrder.hpp"
#include "tests/game/TestWorld.hpp"

namespace content::testing {

using game::testing::shippedAt;
using game::testing::TestWorld;

inline const std::string kLevelsDir = std::string(TETHER_SOURCE_DIR) + "/content/levels";

inline std::vector<std::string> shippedLevels() { return readLevelOrder(kLevelsDir + "/ORDER"); }
inline std::string sourceOf(const std::string& name) { return kLevelsDir + "/" + name + ".level"; }

// An empty settings folder of this test process: other builds' tests may run at the same time.
inline std::filesystem::path freshStore(const std::string& name) {
  auto folder = std::filesystem::path(::testing::TempDir()) /
                ("tether-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace content::testing
