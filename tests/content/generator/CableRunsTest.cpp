// Cables followed node by node: one that runs over a piece or another cable it does not end on is
// named; the generator's late-game levels (held barbs, ten hooks and more) have none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/generator/RandomLevel.hpp"
#include "content/levels/CableRuns.hpp"
#include "content/levels/LevelParser.hpp"

namespace content::testing {
namespace {

struct RunCase {
  std::string name;
  std::string cables;
  std::vector<std::string> faults;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// A hook along +x from (-2, 0, 0), its chain on x = -1 to 1, and a starter in front.
const std::string kLevel = "hook A -2 0 0 +x 3\nstarter go 0 -2 -1 -z\n";

class CableRunsTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(CableRunsTest, NamesEveryNodeRunOver) {
  EXPECT_EQ(cableOverruns(parseLevel(kLevel + GetParam().cables + "solution go\n", "Runs.level")),
            GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cables, CableRunsTest,
    ::testing::Values(
        RunCase{"EndsOnTheHook", "cable go 0,-2,0 0,0,0\n", {}},
        RunCase{"GoesRoundThePieces", "cable go 2,-2,-1 2,0,-1 2,0,0 1,0,0\n", {}},
        RunCase{"ThroughAnElement",
                "cable go 0,-2,0 0,1,0\n",
                {"line 3: the cable runs over a piece at 0,0,0"}},
        RunCase{"Crossing",
                "cable go 0,-2,0 0,0,0\ncable -1,-1,-1 -1,-1,0 1,-1,0\n",
                {"line 3: the cable runs over another cable at 0,-1,0",
                 "line 4: the cable runs over another cable at 0,-1,0"}},
        RunCase{"MeetingAtTheirEnds", "cable go 0,-2,0 0,-1,0\ncable 0,-1,0 0,0,0\n", {}}),
    [](const ::testing::TestParamInfo<RunCase>& c) { return c.param.name; });

TEST(GeneratedCables, RunOverNothingTheyDoNotConnectAndHoldBarbs) {
  LevelMix mix;
  mix.hooks = 12;
  mix.barbs = 9;
  mix.turners = 1;
  mix.held = 1;
  mix.zero = 2;
  int built = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const auto body = randomLevelBody(mix, seed);
    if (!body) continue;
    ++built;
    const LevelSource level = parseLevel(*body + "solution s1\n", "Generated.level");
    EXPECT_EQ(level.hooks.size(), 12u);
    EXPECT_EQ(cableOverruns(level), std::vector<std::string>{}) << *body;
    // The turner's first cable ends on a barb.
    const auto turner =
        std::find_if(level.buttons.begin(), level.buttons.end(),
                     [](const ButtonSource& b) { return b.kind == ButtonKind::Turner; });
    ASSERT_NE(turner, level.buttons.end());
    const auto held =
        std::find_if(level.cables.begin(), level.cables.end(),
                     [&](const CableSource& c) { return c.points.front() == turner->at; });
    ASSERT_NE(held, level.cables.end());
    EXPECT_TRUE(std::any_of(level.hooks.begin(), level.hooks.end(), [&](const HookSource& h) {
      return h.barb != Node(0) && h.end + h.direction * h.length + h.barb == held->points.back();
    })) << *body;
  }
  EXPECT_GT(built, 10);
}

}  // namespace
}  // namespace content::testing
