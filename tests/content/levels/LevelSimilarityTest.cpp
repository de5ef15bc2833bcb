// Two levels share a hook when it is found in the other at the best turn or mirroring of the x-y
// plane and the best shift.
#include <gtest/gtest.h>

#include "content/levels/LevelParser.hpp"
#include "content/levels/LevelSimilarity.hpp"

namespace content {
namespace {

// Hooks alone: a button and a solution make the lines a level.
LevelSource hooks(const std::string& lines) {
  return parseLevel(lines + "starter go 9 9 -1 -z\nsolution go\n", "Fixture.level");
}

const std::string kLock =
    "hook H -3 0 0 +x 4 barb +y\n"
    "hook Q 1 -3 -1 +y 3 hole 0,3,1\n"
    "hook F 2 1 -1 -x 2 barb -y\n";

struct OverlapCase {
  std::string name;
  std::string other;
  int shared;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class HookOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(HookOverlapTest, CountsTheHooksFoundInTheOther) {
  const HookOverlap overlap = compareHooks(hooks(kLock), hooks(GetParam().other));
  EXPECT_EQ(overlap.shared, GetParam().shared);
  EXPECT_EQ(overlap.smaller, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HookOverlapTest,
    ::testing::Values(
        OverlapCase{"Same", kLock, 3},
        // Turned a quarter about z (x -> y, y -> -x) and shifted by 2,1,3.
        OverlapCase{"TurnedAndShifted",
                    "hook H 2 -2 3 +y 4 barb -x\n"
                    "hook Q 5 2 2 -x 3 hole -3,0,1\n"
                    "hook F 1 3 2 -y 2 barb +x\n",
                    3},
        // Mirrored in x.
        OverlapCase{"Mirrored",
                    "hook H 3 0 0 -x 4 barb +y\n"
                    "hook Q -1 -3 -1 +y 3 hole 0,3,1\n"
                    "hook F -2 1 -1 +x 2 barb -y\n",
                    3},
        OverlapCase{"OneLonger",
                    "hook H -3 0 0 +x 4 barb +y\n"
                    "hook Q 1 -3 -1 +y 3 hole 0,3,1\n"
                    "hook F 2 1 -1 -x 3 barb -y\n",
                    2},
        OverlapCase{"BarbOnTheOtherSide",
                    "hook H -3 0 0 +x 4 barb -y\n"
                    "hook Q 1 -3 -1 +y 3 hole 0,3,1\n"
                    "hook F 2 1 -1 -x 2 barb +y\n",
                    1},
        // Turning out of the x-y plane is a new layout.
        OverlapCase{"TurnedAboutX",
                    "hook H -3 0 0 +x 4 barb +z\n"
                    "hook Q 1 1 -3 +z 3 hole 0,-1,3\n"
                    "hook F 2 1 1 -x 2 barb -z\n",
                    0},
        // H and Q moved back together, F left: the best shift lays two on the lock.
        OverlapCase{"OneLeftBehind",
                    "hook H -3 0 2 +x 4 barb +y\n"
                    "hook Q 1 -3 1 +y 3 hole 0,3,1\n"
                    "hook F 2 1 -1 -x 2 barb -y\n",
                    2}),
    [](const ::testing::TestParamInfo<OverlapCase>& c) { return c.param.name; });

TEST(ClonePairs, OnlyLevelsOfEnoughHooksThatShareEnough) {
  const std::string more = "hook A 4 4 4 +z 1\nhook B -4 4 4 +z 2\n";
  const std::vector<NamedLevel> levels{{"Lock", hooks(kLock + more)},
                                       {"Copy", hooks(kLock + "hook Z 0 4 4 -z 3\n")},
                                       {"Small", hooks(kLock)},
                                       {"Other", hooks("hook A 0 0 0 +z 1\nhook B 1 0 0 +z 2\n"
                                                       "hook C 2 0 0 +z 3\n")}};
  const std::vector<ClonePair> pairs = findClonePairs(levels, 3, 0.6);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].first, "Lock");
  EXPECT_EQ(pairs[0].second, "Copy");
  EXPECT_EQ(pairs[0].overlap.shared, 3);
  EXPECT_EQ(pairs[0].overlap.smaller, 4);
  EXPECT_EQ(pairs[1].second, "Small");
  EXPECT_EQ(pairs[2].first, "Copy");
  EXPECT_TRUE(findClonePairs(levels, 5, 0.6).empty());
}

}  // namespace
}  // namespace content
