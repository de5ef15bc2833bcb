/*
 * Feeds script text to parseScript and checks both outcomes: steps holding a time and an action,
 * or an error with no steps. The second argument comes back as the file name in errors.
 */
#include <gtest/gtest.h>

#include "app/Script.hpp"

using namespace app;

TEST(Script, ReadsTimedActionsInTimeOrder) {
  const auto s = parseScript(
      "# a comment\n"
      "2.0 drag 640 360 200 0 0.3\n"
      "0.5  tap Hook Button 1   # names may hold spaces\n"
      "\n"
      "3 key escape\n"
      "1 ui MenuButton\n"
      "3.5 zoom 1.5\n"
      "4 stop\n",
      "play.txt");
  ASSERT_TRUE(s.error.empty()) << s.error;
  // Eight lines give six steps, as the comment line and the blank one add none; stopping here
  // keeps the indexing below in range.
  ASSERT_EQ(s.steps.size(), 6u);
  // Written second at 0.5, it comes first; the name keeps its inner spaces but loses those before
  // the # comment.
  EXPECT_EQ(std::get<TapObject>(s.steps[0].action).name, "Hook Button 1");
  EXPECT_EQ(std::get<TapUi>(s.steps[1].action).name, "MenuButton");
  const Drag& d = std::get<Drag>(s.steps[2].action);
  EXPECT_EQ(d.offset, platform::Vec2(200, 0));
  EXPECT_FLOAT_EQ(d.seconds, 0.3f);
  EXPECT_DOUBLE_EQ(s.steps[3].at, 3.0);
  EXPECT_FLOAT_EQ(std::get<Zoom>(s.steps[4].action).factor, 1.5f);
  EXPECT_TRUE(std::holds_alternative<Stop>(s.steps[5].action));
}

TEST(Script, RefusesBadLinesNamingFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"soon tap A", "play.txt:1: expected a time in seconds, got \"soon\""},
      {"1", "play.txt:1: missing action"},
      {"\n1 jump", "play.txt:2: unknown action \"jump\""},
      {"1 tap", "play.txt:1: tap needs a name"},
      {"1 drag 1 2 3", "play.txt:1: drag needs x y dx dy seconds"},
      {"1 key space", "play.txt:1: unknown key \"space\""},
      {"1 zoom 0", "play.txt:1: zoom needs a factor above 0"},
      {"1 zoom closer", "play.txt:1: zoom needs a factor above 0"},
      {"-1 stop", "play.txt:1: expected a time in seconds, got \"-1\""},
  };
  for (const auto& [text, error] : cases) {
    const auto s = parseScript(text, "play.txt");
    EXPECT_EQ(s.error, error);
    EXPECT_TRUE(s.steps.empty());
  }
}
