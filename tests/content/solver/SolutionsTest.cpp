/*
 * Pins the exact text printSolutions writes and the verdict it returns, for levels handed to it
 * directly and for levels read from a scenes folder. The output goes to a temporary file that is
 * read back into a string, since the function writes to a C stream. Each test starts its flag at
 * the opposite of the expected verdict, so only the returned value can satisfy the check.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "content/solver/Solutions.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

// What `print` writes, and whether it said every level was finished.
std::string printed(const std::function<bool(std::FILE*)>& print, bool* finished) {
  std::FILE* out = std::tmpfile();
  *finished = print(out);
  // Writing left the position at the end, and C also requires a reposition between writing to a
  // stream and reading from it.
  std::rewind(out);
  std::string text;
  // The character is held as an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

TEST(Solutions, EachLevelFinishedWithItsMoves) {
  bool finished = false;
  // Printed level numbers count from one: positions 0 and 1 come out as level 1 and level 2.
  const std::vector<SolverLevel> levels{oneHook(), blocking(1)};
  EXPECT_EQ(printed([&](std::FILE* out) { return printSolutions(levels, out); }, &finished),
            "level 1 \"OneHook\" finished in 1 move:\n"
            "  tap Level/Go\n"
            "level 2 \"Blocking\" finished in 2 moves:\n"
            "  tap Level/StruckButton\n"
            "  tap Level/StrikerButton\n");
  EXPECT_TRUE(finished);
}

TEST(Solutions, StopsAtALevelWithoutSolution) {
  bool finished = true;
  // OneHook could be finished, but it comes after the failing level, so no line about it may
  // appear.
  const std::vector<SolverLevel> levels{together(), oneHook()};
  EXPECT_EQ(printed([&](std::FILE* out) { return printSolutions(levels, out); }, &finished),
            "level 1 \"Together\" not finished: no solution\n");
  EXPECT_FALSE(finished);
}

TEST(Solutions, MissingLevelListNamesTheFile) {
  bool finished = true;
  EXPECT_EQ(printed([](std::FILE* out) { return printSolutions(5, "/nonexistent/scenes", out); },
                    &finished),
            "/nonexistent/scenes/Main.json: cannot be read\n");
  EXPECT_FALSE(finished);
}

TEST(Solutions, FirstShippedLevelsFinishedFromTheGamesScenes) {
  bool finished = false;
  const std::string text = printed(
      [](std::FILE* out) { return printSolutions(2, platform::assetsRoot() / "scenes", out); }, &finished);
  EXPECT_TRUE(finished) << text;
  // A reverse search from index 0 can only match at the very beginning, so this demands that the
  // text starts with the tutorial.
  EXPECT_EQ(text.rfind("level 1 \"Tutorial\" finished in 1 move:\n", 0), 0u) << text;
  EXPECT_NE(text.find("level 2 \"Order\" finished in 2 moves:\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace content::testing
