#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/solver/Solutions.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

std::string printed(const std::vector<SolverLevel>& levels, bool* finished) {
  std::FILE* out = std::tmpfile();
  *finished = printSolutions(levels, out);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

TEST(Solutions, EachLevelFinishedWithItsMoves) {
  SolverLevel second = blocking(1);
  bool finished = false;
  EXPECT_EQ(printed({oneHook(), second}, &finished),
            "level 1 \"OneHook\" finished in 1 move:\n"
            "  tap Level/Go\n"
            "level 2 \"Blocking\" finished in 2 moves:\n"
            "  tap Level/StruckButton\n"
            "  tap Level/StrikerButton\n");
  EXPECT_TRUE(finished);
}

TEST(Solutions, StopsAtALevelWithoutSolution) {
  bool finished = true;
  const std::string text = printed({together(), oneHook()}, &finished);
  EXPECT_EQ(text, "level 1 \"Together\" not finished: no solution\n");
  EXPECT_FALSE(finished);
}

TEST(Solutions, MissingLevelListNamesTheFile) {
  std::FILE* out = std::tmpfile();
  EXPECT_FALSE(printSolutions(5, {"/nonexistent/scenes", "/nonexistent/levels"}, out));
  std::rewind(out);
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  std::fclose(out);
  EXPECT_EQ(std::string(line), "/nonexistent/scenes/Main.json: cannot be read\n");
}

}  // namespace
}  // namespace content::testing
