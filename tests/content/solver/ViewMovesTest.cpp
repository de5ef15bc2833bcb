#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "platform/core/Assets.hpp"

namespace content::testing {
namespace {

// Thicket as shipped: antenna n lines up with fy or with fx, and s sends what n is lined up with.
// Lined up with fx first, s sends X into Y and a life is lost; the view then turned to fy must
// send Y alone, as it does for a player, whose drag between the two passes views where n lets go
// of fx. Put straight from one line-up to the other, n would hold both and send both.
TEST(ViewMoves, AViewLetsGoOfThePartnersOfTheViewBefore) {
  const std::filesystem::path scene = platform::assetsRoot() / "scenes" / "Thicket.json";
  if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no level scenes built yet";
  SolverLevel level;
  std::string error;
  ASSERT_TRUE(levelFromFile(scene, 23, &level, &error)) << error;
  const QuietLog quiet;
  ReplayWorld world(level, ReplaySettings{});
  ASSERT_TRUE(world.start(&error)) << error;

  const auto view = [&](const std::string& to) {
    for (int v = 0; v < world.viewCount(); ++v)
      if (world.viewAntennaPaths(v) ==
          std::pair<std::string, std::string>{"Level/Antena n", "Level/Antena " + to})
        return v;
    return Action::kKeepView;
  };
  int send = -1;
  for (int b = 0; b < world.buttonCount(); ++b)
    if (world.buttonPath(b) == "Level/Button s") send = b;
  ASSERT_GE(send, 0);
  ASSERT_NE(view("fx"), Action::kKeepView);
  ASSERT_NE(view("fy"), Action::kKeepView);

  ASSERT_EQ(world.play({view("fx"), send}), MoveOutcome::Played);
  EXPECT_EQ(world.lives(), 1);
  EXPECT_EQ(world.hooksLeft(), 3);
  ASSERT_EQ(world.play({view("fy"), send}), MoveOutcome::Played);
  EXPECT_EQ(world.lives(), 1);
  EXPECT_EQ(world.hooksLeft(), 2);
}

}  // namespace
}  // namespace content::testing
