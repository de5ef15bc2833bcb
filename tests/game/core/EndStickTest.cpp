#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// Which pieces each of a hook's four sticks shows: "S" short, "L" long, "M" middle, "-" none.
std::vector<std::string> piecesShown(const GameObject& hook) {
  std::vector<std::string> out;
  for (const auto& stick : hook.find("End/EndLook")->children()) {
    if (stick->name() != "Stick") continue;
    std::string shown;
    if (stick->find("SideShort")->activeSelf()) shown += "S";
    if (stick->find("SideLong")->activeSelf()) shown += "L";
    if (stick->find("MiddleShort")->activeSelf()) shown += "M";
    out.push_back(shown.empty() ? "-" : shown);
  }
  return out;
}

struct StickCase {
  std::vector<Vec3> offAxis;
  std::vector<std::string> shown;  // sticks pointing -x, -y, +x, +y
};

class EndSticks : public ::testing::TestWithParam<StickCase> {};

// Each stick probes 0.3 and 0.9 along itself for its own chain and shows the matching piece.
TEST_P(EndSticks, SticksShowWhereTheirOwnChainLies) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(4, GetParam().offAxis));
  world.startLevel();
  EXPECT_EQ(piecesShown(hook), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndSticks,
                         ::testing::Values(StickCase{{}, {"M", "-", "-", "-"}},
                                           StickCase{{{1, 0, 4}}, {"-", "-", "S", "-"}},
                                           StickCase{{{1, 0, 4}, {2, 0, 4}}, {"-", "-", "L", "-"}},
                                           StickCase{{{-1, 0, 4}, {0, 2, 3}},
                                                     {"S", "-", "-", "L"}}));

TEST(EndSticks, AnotherHooksChainDoesNotCount) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(4));
  world.hook(hookShape(4), {0.5f, 0, 0});
  world.startLevel();
  EXPECT_EQ(piecesShown(hook), (std::vector<std::string>{"M", "-", "-", "-"}));
}

}  // namespace
}  // namespace game::testing
