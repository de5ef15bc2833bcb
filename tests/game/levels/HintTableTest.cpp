/*
 * Checks hint lookup at two levels: a table in memory, which matches a state key first exactly and
 * then by its board, and the solver that reads such tables from a folder, one JSON file per level.
 * smallTable supplies the data throughout, either used directly or written to disk as JSON. The
 * solver keeps what it has read, including the fact that a table failed, so asking twice is part
 * of several checks.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/levels/HintTable.hpp"
#include "game/levels/HintTables.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

// Two hooks; the board "a;b;" seen from two views, and "a;;" with no safe way left.
HintTable smallTable() {
  // The digest is that of the text "scene". The foreign-table test writes that same text as a
  // scene file to get a match, so the two must change together.
  HintTable table;
  table.level = "Small";
  table.sceneDigest = HintTable::digest("scene");
  // A key is the board, then "|" and the view. The last number is the count of steps. An entry
  // without antenna paths answers as a Tap, one with them as a View.
  table.add("a;b;|1,|0,", {true, "Level/Button b", "", "", 2});
  table.add("a;b;||", {true, "Level/Button c", "Level/Antena near", "Level/Antena far", 3});
  // Same board as the entry above but 4 steps against 3, so it loses when the view asked about is
  // not in the table.
  table.add("a;b;|x", {true, "Level/Button d", "Level/Antena far", "Level/Antena near", 4});
  // An entry left at its defaults stands for a state with no safe way on.
  table.add("a;;||", {});
  return table;
}

TEST(HintTable, AnswersByStateKeyAndByBoardForAViewTheSolverNeverStoodIn) {
  const HintTable table = smallTable();
  struct Case {
    const char* key;
    HintAnswer::Kind kind;
    const char* button;
    // Buttons whose taps do the same from every view.
    std::vector<std::string> viewFree = {};
  } cases[] = {
      {"a;b;|1,|0,", HintAnswer::Kind::Tap, "Level/Button b"},
      {"a;b;||", HintAnswer::Kind::View, "Level/Button c"},
      // Another view of the same board: the shortest move that brings its own view.
      {"a;b;|0,|", HintAnswer::Kind::View, "Level/Button c"},
      {"a;b;|0,|", HintAnswer::Kind::View, "Level/Button c", {"Level/Button c", "Level/Button x"}},
      // First a tap seen from another view, where that tap does the same from every view.
      {"a;b;|0,|", HintAnswer::Kind::Tap, "Level/Button b", {"Level/Button b"}},
      {"a;b;||", HintAnswer::Kind::View, "Level/Button c", {"Level/Button b"}},
      {"a;;||", HintAnswer::Kind::NoSafeWay, ""},
      // Known only from another view, with no move that brings its own.
      {"a;;|1,|0,", HintAnswer::Kind::OtherView, ""},
      {";;||", HintAnswer::Kind::NoHint, ""},
  };
  for (const Case& c : cases) {
    // For "a;b;|0,|" no key matches, so the three entries of board "a;b;" compete. The tap on b
    // has the fewest steps, 2, but counts only if viewFree lists b; otherwise the move to another
    // view with 3 steps beats the one with 4. An exact key wins over all this, even when b is
    // listed.
    const HintAnswer answer = table.answer(c.key, c.viewFree);
    EXPECT_EQ(answer.kind, c.kind) << c.key;
    EXPECT_EQ(answer.button, c.button) << c.key;
  }
  // The entry with button d runs between the same antennas the other way round, so the order of
  // the two paths shows which entry answered.
  const HintAnswer view = table.answer("a;b;||");
  EXPECT_EQ(view.viewFrom, "Level/Antena near");
  EXPECT_EQ(view.viewTo, "Level/Antena far");
}

TEST(HintTable, ReadsBackWhatItWrites) {
  const HintTable table = smallTable();
  HintTable read;
  std::string error;
  ASSERT_TRUE(HintTable::fromJson(table.toJson(), &read, &error)) << error;
  EXPECT_EQ(read.level, "Small");
  EXPECT_EQ(read.sceneDigest, table.sceneDigest);
  // Comparing the JSON covers the entries too, which the checks above do not touch.
  EXPECT_EQ(read.toJson(), table.toJson());
}

TEST(HintTable, DamagedTablesAreRefusedWithWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"{\"level\": ", "not JSON"},
      {"[]", "not a hint table (needs \"level\", \"scene\" and \"states\")"},
      {R"({"level": "A", "scene": "", "states": [{"button": "b"}]})", "state 0: no \"key\""},
      {R"({"level": "A", "scene": "", "states": [{"key": "k", "button": "b"}]})",
       "state 0: needs \"button\" and \"steps\", or \"noSafeWay\""},
      {R"({"level": "A", "scene": "", "states": [{"key": "k", "button": "b", "steps": 1, "view": ["x"]}]})",
       "state 0: \"view\" needs two antenna paths"},
      {R"({"level": "A", "scene": "", "states": [{"key": "k", "noSafeWay": 1}]})",
       "state 0: \"noSafeWay\" is not true or false"},
      {R"({"level": "A", "scene": "", "states": [{"key": "k", "noSafeWay": "yes", "button": "b", "steps": 1}]})",
       "state 0: \"noSafeWay\" is not true or false"},
  };
  for (const Case& c : cases) {
    // Starts from a filled table so that a refused read which had already cleared or partly filled
    // it would show in the size.
    HintTable table = smallTable();
    std::string error;
    EXPECT_FALSE(HintTable::fromJson(c.text, &table, &error)) << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(table.size(), 4u);  // left as it was
  }
}

TEST(HintTables, ReadsALevelsTableOnceAndKeepsIt) {
  TempFolder folder;
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the solver looks for it.
  std::ofstream(folder.path() / "Small.json") << smallTable().toJson();
  const HintSolver::Solve solve = hintsFromTables(folder.path());
  EXPECT_EQ(solve({"Small", "a;b;|1,|0,"}).button, "Level/Button b");
  // With the file gone, the second answer can come only from the table kept in memory. It asks for
  // another key, so a remembered answer would not do.
  std::filesystem::remove(folder.path() / "Small.json");
  const HintAnswer again = solve({"Small", "a;;||"});
  EXPECT_EQ(again.kind, HintAnswer::Kind::NoSafeWay);
  EXPECT_EQ(again.error, "");
}

TEST(HintTables, MissingDamagedOrForeignTableGivesItsErrorOnceAndNoHint) {
  TempFolder folder, scenes;
  std::ofstream(folder.path() / "Damaged.json") << "{\"level\": \"Dam";
  std::ofstream(folder.path() / "Other.json") << smallTable().toJson();
  std::filesystem::create_directory(folder.path() / "Folder.json");
  // Node's in-memory files (the browser build's tests) make a plain file instead.
  const bool pipes = ::mkfifo((folder.path() / "Pipe.json").c_str(), 0644) == 0 &&
                     std::filesystem::is_fifo(folder.path() / "Pipe.json");
  HintTable stale = smallTable();
  // Renamed to fit its file name; otherwise the level check would refuse it, as it does "Other",
  // and the scene digests would not be the reason.
  stale.level = "Stale";
  std::ofstream(folder.path() / "Stale.json") << stale.toJson();
  std::ofstream(scenes.path() / "Stale.json") << "another scene";
  HintTable current = smallTable();
  current.level = "Current";
  std::ofstream(folder.path() / "Current.json") << current.toJson();
  std::ofstream(scenes.path() / "Current.json") << "scene";
  const HintSolver::Solve solve = hintsFromTables(folder.path(), scenes.path());
  // A table whose digest fits its scene file still answers, so the refusals below do not come from
  // checking scenes as such.
  EXPECT_EQ(solve({"Current", "a;b;|1,|0,"}).button, "Level/Button b");
  struct Case {
    const char* level;
    std::string error;
  } cases[] = {
      {"Missing", "cannot be read"},
      {"Damaged", "not JSON"},
      {"Other", "made for level \"Small\""},
      {"Folder", "cannot be read (Is a directory)"},
      {"Pipe", "cannot be read (not a regular file)"},
      {"Stale", "made from another version of " + (scenes.path() / "Stale.json").string() +
                    " (scene \"" + HintTable::digest("scene") + "\", the file is " +
                    HintTable::digest("another scene") + "); no hints for it"},
  };
  for (const Case& c : cases) {
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the solver
    // has to refuse it by its file type. Where no real pipe could be made, the case has nothing to
    // test.
    if (!pipes && c.level == std::string("Pipe")) continue;
    const HintAnswer first = solve({c.level, "a;b;|1,|0,"});
    EXPECT_EQ(first.kind, HintAnswer::Kind::NoHint);
    EXPECT_EQ(first.error, "hint table " +
                               (folder.path() / (std::string(c.level) + ".json")).string() + ": " +
                               c.error);
    // The same question again: still no hint, but the error has been handed out and is not
    // repeated.
    const HintAnswer second = solve({c.level, "a;b;|1,|0,"});
    EXPECT_EQ(second.kind, HintAnswer::Kind::NoHint);
    EXPECT_EQ(second.error, "");
  }
}

}  // namespace
}  // namespace game::testing
