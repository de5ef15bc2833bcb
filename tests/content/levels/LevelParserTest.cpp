// Bad lines in a level source give one error naming the file, the line and what is wrong.
#include <gtest/gtest.h>

#include "content/levels/LevelParser.hpp"

namespace content {
namespace {

// A level that parses; each case appends one line to it.
const std::string kGood =
    "hook A -2 0 0 +x 4 barb +y\n"
    "starter go 0 -2 -1 -z\n"
    "cable go 0,-2,0 -1,-2,0 A\n"
    "solution go\n";

// One faulty line and the message it must give. The error leaves out the file and line prefix,
// which the test adds because it is the same for each case.
struct BadLine {
  std::string line;
  std::string error;
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, NamesFileLineAndFault) {
  try {
    parseLevel(kGood + GetParam().line + "\n", "levels/Bad.level");
    FAIL() << "accepted: " << GetParam().line;
  } catch (const LevelSourceError& e) {
    // The right side is a std::string, so this compares the whole text and not two pointers. Any
    // change to the parser's wording has to be made in the cases too.
    EXPECT_EQ(e.what(), "levels/Bad.level:5: " + GetParam().error);
  }
}

// The cases lean on kGood's places. Hook A has its end at -2,0,0 and its elements 1 to 4 at -1,0,0
// to 2,0,0, so B from 0,-1,0 along +y puts its first element on 0,0,0 and overlaps. A hole is an
// offset from the hook's end: 1,1,0 from 0,2,0 gives the ring at 1,3,0. Numbers fail in two ways:
// 2147483647 is read and then refused by the limit of 1000, while 2147483648 already fails as a
// whole number.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    ::testing::Values(
        BadLine{"hoook B 0 0 0 +x 2", "unknown keyword \"hoook\" (one of hook, starter, turner, switcher, cable, antenna, backer, arcball, lookat, disableArcball, title, pulse, solution, trap)"},
        BadLine{"hook B 0 x 0 +x 2", "expected a whole number for y of the end, got \"x\""},
        BadLine{"hook B 0 3 0 up 2", "expected a direction (+x, -x, +y, -y, +z or -z) for the hook's direction, got \"up\""},
        BadLine{"hook B 0 3 0 +x 11", "the length must be 1 to 10, got 11"},
        BadLine{"hook B 0 3 0 +x 2 barb -x", "the barb must point to a side of the hook, not along it"},
        BadLine{"hook B 0 3 0 +x 2 spike", "unknown hook option \"spike\" (barb or hole)"},
        BadLine{"hook B 0 3 0 +x 2 hole 1,0,0", "the hole 1,0,0 must sit one step to a side of an element of the hook"},
        BadLine{"hook B 0 3 0 +x 2 hole 3,1,0", "the hole 3,1,0 must sit one step to a side of an element of the hook"},
        BadLine{"hook B 0 2 0 +x 2 hole 1,1,0", "the ring at 1,3,0 surrounds no other hook's chain running along 0,0,1"},
        BadLine{"hook A 0 3 0 +x 2", "the id \"A\" is already used"},
        BadLine{"hook 2B 0 3 0 +x 2", "the id \"2B\" must start with a letter and hold letters, digits or _"},
        BadLine{"hook B 0 -1 0 +y 2", "hook \"B\" overlaps hook \"A\" at 0,0,0"},
        BadLine{"starter s 0 3 -1", "missing the button's facing"},
        BadLine{"starter s 0 3 -1 -z extra", "unexpected \"extra\" at the end of the line"},
        BadLine{"switcher w 0 3 -1 -z 0,0,1 0,0,0", "the inner cable point 0,0,1 must lie in the switcher's face"},
        BadLine{"switcher w 0 3 -1 -z 1,0,0", "a switcher needs at least two inner cable points"},
        BadLine{"cable go", "a cable needs at least two points"},
        BadLine{"cable go 1,1,1", "the stretch from 0,-2,-1 to 1,1,1 does not run along one grid line"},
        BadLine{"cable go Z", "\"Z\" is neither x,y,z nor a hook, button or antenna defined above"},
        BadLine{"cable go 0,-2 A", "expected x,y,z for a cable point, got \"0,-2\""},
        BadLine{"cable A:5 go", "hook \"A\" has elements 1 to 4, not 5"},
        BadLine{"antenna r Three 0 0 -2", "unknown antenna kind \"Three\" (one of Zero, One, Two, Perspective)"},
        BadLine{"backer A", "a shared back-plate needs at least two hooks"},
        BadLine{"backer A A", "hook \"A\" is named twice"},
        BadLine{"title TETHERS 0 3 0", "no letter shape for \"S\""},
        BadLine{"pulse nobody", "\"nobody\" is not a button defined above"},
        BadLine{"solution go", "the level has a solution line already"},
        BadLine{"trap A", "\"A\" is not a button defined above"},
        BadLine{"hook B 0 0 0 +x 5 hole 3,2147483647,1", "the hole's place must be -1000 to 1000, got \"2147483647\""},
        BadLine{"hook B 1001 0 0 +x 2", "x of the end must be -1000 to 1000, got \"1001\""},
        BadLine{"starter s 0 -1001 0 -z", "y of the button must be -1000 to 1000, got \"-1001\""},
        BadLine{"switcher w 0 3 -1 -z 0,0,0 -2147483648,0,0", "a point of the inner cable must be -1000 to 1000, got \"-2147483648\""},
        BadLine{"cable go 0,-2,99999", "a cable point must be -1000 to 1000, got \"99999\""},
        BadLine{"antenna r One 0 0 2147483648", "expected a whole number for z of the antenna, got \"2147483648\""},
        BadLine{"starter s\xff 0 3 -1 -z\r", "the id \"s\\xFF\" must start with a letter and hold letters, digits or _"},
        BadLine{"hook B 0 3 0 +x 2\x01", "expected a whole number for the length, got \"2\\x01\""}));

TEST(LevelParserTest, ReadsTheWholeLevel) {
  const LevelSource level = parseLevel(
      "# a comment\n"
      "hook A -2 0 0 +x 4 barb +y   # trailing comment\n"
      "hook B 0 3 0 -y 2\n"
      "hook C 1 1 -1 +z 1 hole 0,-1,1\n"
      "switcher w 0 -2 -1 -z -1,0,0 0,0,0 1,0,0\n"
      "antenna far One 3 3 -1\n"
      "cable far 0,3,-1 0,2,-1 B\n"
      "backer A B\n"
      "disableArcball\n"
      "solution w\n"
      "trap w\n",
      "x.level");
  // A wrong count stops the test here, since the next lines index into the hooks.
  ASSERT_EQ(level.hooks.size(), 3u);
  // The hole is kept as the offset written. From C's end at 1,1,-1 it lands on 1,0,0, beside C's
  // only element at 1,1,0 and on A's chain, which gives the ring something to surround.
  EXPECT_EQ(level.hooks[2].holes, (std::vector<Node>{{0, -1, 1}}));
  EXPECT_EQ(level.hooks[0].barb, Node(0, 1, 0));
  // The contact is the first element, one step from the end: from 0,3,0 along -y that is 0,2,0.
  EXPECT_EQ(level.hooks[1].contactNode(), Node(0, 2, 0));
  EXPECT_EQ(level.buttons[0].cable.size(), 3u);
  // Names turn into places: far becomes the antenna's 3,3,-1 and B its contact node 0,2,0, so two
  // written points become four. Each stretch changes one coordinate only, as a cable must.
  EXPECT_EQ(level.cables[0].points, (std::vector<Node>{{3, 3, -1}, {0, 3, -1}, {0, 2, -1}, {0, 2, 0}}));
  EXPECT_TRUE(level.disableArcball);
  EXPECT_EQ(level.sharedBackers[0].hooks, (std::vector<std::string>{"A", "B"}));
}

TEST(LevelParserTest, AWholeLevelFaultNamesTheFile) {
  EXPECT_THROW(
      {
        try {
          // The hook line is valid by itself. What is missing belongs to no line, so the message
          // has the file name without a number.
          parseLevel("hook A 0 0 0 +x 2\n", "x.level");
        } catch (const LevelSourceError& e) {
          // The text is checked here and the error thrown again, because EXPECT_THROW checks only
          // the type.
          EXPECT_STREQ(e.what(), "x.level: the level has no solution line");
          throw;
        }
      },
      LevelSourceError);
}

}  // namespace
}  // namespace content
