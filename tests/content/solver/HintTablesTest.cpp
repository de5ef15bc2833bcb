/*
 * Checks hint tables from both ends: what the solver's tool puts in them, and what the game's hint
 * button says when it looks a live level up in them. Small fixture levels are turned into tables,
 * written to a temporary folder as JSON and read back by a running game, whose log line and text
 * label are the answer. Other checks compare a table with the state space explored from the same
 * level, entry by entry. The shipped tables are not made anew here: each is tied to its built
 * scene file by a digest, so a changed scene shows up without solving it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "content/solver/HintTableWriter.hpp"
#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/HintTables.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Log.hpp"
#include "tests/content/solver/FixtureLevels.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace content::testing {
namespace {

// What the hint button of a game playing `build` as its second level says, asked at the start
// with the table the solver's tool makes for it.
std::string hintAtTheStart(const SolverLevel& level, void (*build)(platform::Scene&)) {
  game::HintTable table;
  std::string error;
  {
    // The quiet log lasts only for this block, because the hint line read further down comes
    // through the log.
    const QuietLog quiet;
    EXPECT_TRUE(makeHintTable(level, {}, &table, &error)) << error;
  }
  TempFolder folder, tables;
  // The fixture has a name of its own, while the game plays it as Level2, so the table, its file
  // and the scene builder all have to carry that name.
  table.level = "Level2";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game is pointed at the folder.
  std::ofstream(tables.path() / "Level2.json") << table.toJson();
  game::testing::TestWorld world(game::testing::counterOver(folder.path(), game::testing::levelNames(2)));
  world.builders["Level2"] = build;
  world.engine.system<game::HintSolver>().use(game::hintsFromTables(tables.path()));
  platform::GameObject& textObject = world.main.createObject("Hint Text");
  auto& text = textObject.addComponent<platform::UiText>();
  platform::GameObject& buttonObject = world.main.createObject("Hint");
  auto& button = buttonObject.addComponent<platform::UiButton>();
  buttonObject.addComponent<game::HintButton>().hintText = platform::refTo(&textObject);
  // Levels count from zero in the settings, so 1 is Level2. This has to be set before the world
  // starts.
  world.settings.set("current", 1);
  world.settings.set("max", 1);
  world.start();
  world.settle();
  std::string said;
  // The line is only a view, so it is copied out. Should several hint lines come, the last one
  // wins. The listener writes to a local string and must be removed before this function returns.
  const int listener = platform::log::addListener([&](platform::log::Level, std::string_view line) {
    if (line.starts_with("hint: ")) said = line;
  });
  button.click();
  // One frame runs with the listener still on, so a hint given during the click or in the frame
  // after it is caught.
  world.frame();
  platform::log::removeListener(listener);
  return said + (text.text().empty() ? "" : " / " + text.text());
}

// The game reads the live level's key as the solver does: the table's start state is found.
TEST(HintTableWriter, TheGameFindsTheSolversFirstMoveOrSaysNoWayIsLeft) {
  // No label part is expected here, so this also checks that the label stays empty when a tap is
  // named. The fixtures ignore the error pointer of build, which is why null will do.
  EXPECT_EQ(hintAtTheStart(
                blocking(), +[](platform::Scene& s) { blocking().build(s, nullptr); }),
            "hint: tap Level/StruckButton");
  EXPECT_EQ(hintAtTheStart(
                together(), +[](platform::Scene& s) { together().build(s, nullptr); }),
            "hint: no safe way / No way on without losing a life");
}

TEST(HintTableWriter, EveryStateGetsTheFirstMoveOfAShortestSafeWay) {
  const QuietLog quiet;
  game::HintTable table;
  std::string error;
  // At position 19 the level has two lives, so a wrong first tap does not end the game and the
  // table has to cover more than the one right path.
  ASSERT_TRUE(makeHintTable(blocking(19), {}, &table, &error)) << error;
  StateSpace space;
  ASSERT_TRUE(exploreLevel(blocking(19), {}, &space, &error)) << error;
  // One entry for each explored state: a state left out would leave the player without a hint
  // there.
  ASSERT_EQ(table.size(), space.states().size());
  const game::HintTable::Hint* start = table.find(space.states()[0].key);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->button, "Level/StruckButton");
  // Steps count the moves left, the named one included: 2 at the start (struck, then striker), and
  // 1 once only the striker's tap remains.
  EXPECT_EQ(start->steps, 2);
  const game::HintTable::Hint* next = table.find(space.states()[1].key);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->button, "Level/StrikerButton");
  EXPECT_EQ(next->steps, 1);

  // A move that needs the view names the antennas to line up.
  game::HintTable lined;
  ASSERT_TRUE(makeHintTable(perspective(), {}, &lined, &error)) << error;
  StateSpace perspectiveSpace;
  ASSERT_TRUE(exploreLevel(perspective(), {}, &perspectiveSpace, &error)) << error;
  const game::HintTable::Hint* first = lined.find(perspectiveSpace.states()[0].key);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->button, "Level/Go");
  // Which antenna is dragged onto which is left open; the two only have to be named and differ.
  EXPECT_FALSE(first->viewFrom.empty());
  EXPECT_NE(first->viewFrom, first->viewTo);
}

// The shipped tables are made from the level scenes as they are built now: a level that changed
// needs its table made again (build/content/tether_hints).
TEST(ShippedHintTables, EveryLevelHasATableMadeFromItsSceneAsBuilt) {
  const std::filesystem::path scenes = platform::assetsRoot() / "scenes";
  if (!std::filesystem::is_directory(scenes)) GTEST_SKIP() << "no level scenes built yet";
  std::string error;
  const std::vector<std::string> levels = levelList(scenes, &error);
  ASSERT_FALSE(levels.empty()) << error;
  for (const std::string& level : levels) {
    const std::filesystem::path file = platform::assetsRoot() / "hints" / (level + ".json");
    // A file that cannot be opened leaves the text empty, so it is the parse below that has to
    // refuse it, with the path in the message.
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    game::HintTable table;
    ASSERT_TRUE(game::HintTable::fromJson(text.str(), &table, &error)) << file << ": " << error;
    EXPECT_EQ(table.level, level);
    // This check does not stop the loop, so one run lists every stale table up to the first one
    // that cannot be read.
    EXPECT_EQ(table.sceneDigest, sceneFileDigest(scenes / (level + ".json")))
        << level << ": its hint table is stale; run build/content/tether_hints";
  }
}

}  // namespace
}  // namespace content::testing
