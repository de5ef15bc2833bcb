/*
 * Holds the shipped Main.json to what MainSceneFile builds from the level order, then runs the
 * loaded scene through taps and checks its object references. The comparison is between parsed
 * JSON values, so it does not depend on the file's layout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "content/mainscene/MainSceneFile.hpp"
#include "game/GameComponents.hpp"
#include "game/levels/HintButton.hpp"
#include "game/ui/ScreenLayout.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/Assets.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "tests/game/TestWorld.hpp"

namespace content {
namespace {

// Paths start in the source tree, so writing the scene changes the shipped file itself.
const std::filesystem::path kSource(TETHER_SOURCE_DIR);

// The shipped Main.json is the builder's output. After changing the builder or the level order:
//   TETHER_WRITE_SCENES=1 build/tests/content_tests --gtest_filter='MainSceneFile*'
TEST(MainSceneFileTest, ShippedMainSceneIsTheBuildersScene) {
  platform::ComponentRegistry registry;
  platform::registerPlatformComponents(registry);
  game::RegisterGameComponents(registry);
  // The order feeds the built scene, so editing ORDER alone can put Main.json out of date.
  const auto levels = MainSceneFile::ReadLevelOrder(kSource / "content" / "levels" / "ORDER");
  const auto file = kSource / "assets" / "scenes" / "Main.json";
  // Being set is enough, even to 0 or to nothing. Writing comes before reading, so the comparison
  // below then checks the new file.
  if (std::getenv("TETHER_WRITE_SCENES")) {
    ASSERT_TRUE(MainSceneFile::Write(registry, levels, file));
  }
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  EXPECT_EQ(platform::Json::parse(in), MainSceneFile::ToJson(registry, levels)) << file << " is out of date";
}

TEST(MainSceneFileTest, LevelOrderSkipsCommentsAndBlankLines) {
  TempFolder folder;
  // The indented Chain line yields just "Chain": its comment and the spaces on both sides go.
  std::ofstream(folder.path() / "ORDER") << "# levels\nTutorial\n\n  Chain  # the second\nLadder\n";
  EXPECT_EQ(MainSceneFile::ReadLevelOrder(folder.path() / "ORDER"),
            (std::vector<std::string>{"Tutorial", "Chain", "Ladder"}));
}

TEST(MainSceneFileTest, LoadedMainSceneRunsTheMenu) {
  game::testing::TestWorld world(game::testing::phoneMenu({}, game::testing::MainScene::File));
  world.frame();
  ASSERT_NE(world.menu, nullptr);
  world.tapUi("Menu");
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("menu-click"), 1);
  world.tapUi("Night Mode");
  EXPECT_EQ(world.settings.get("darkmode"), 1);
  world.tapOutside();
  EXPECT_FALSE(world.menu->isMenuOn);
  // The tap outside has closed the menu, so here the back key has to open it.
  world.backKey();
  EXPECT_TRUE(world.menu->isMenuOn);
}

// What the builder wires is in the file: a reference the registry does not name would be lost.
TEST(MainSceneFileTest, LoadedMainSceneKeepsTheHintsMessageMarkerAndTheLayoutsParts) {
  game::testing::TestWorld world(game::testing::phoneMenu({}, game::testing::MainScene::File));
  world.frame();
  const auto* hint = world.object("Hint").getComponent<game::HintButton>();
  ASSERT_NE(hint, nullptr);
  // Addresses are compared, so the reference must lead to the very object in this world, not to
  // another one like it.
  EXPECT_EQ(hint->hintText.get(), &world.object("Hint Message"));
  EXPECT_EQ(hint->marker.get(), &world.object("Hint Marker"));
  const auto* layout = world.main.find("Canvas")->getComponent<game::ScreenLayout>();
  ASSERT_NE(layout, nullptr);
  // An exact count: adding or removing an icon in the builder means changing it here too.
  EXPECT_EQ(layout->icons.size(), 10u);
  EXPECT_EQ(layout->levelGrid.get(), &world.object("Level Grid"));
  EXPECT_EQ(world.menu->page.get(), &world.object("Menu Page"));
  EXPECT_EQ(world.menu->playButtons.size(), 2u);
}

}  // namespace
}  // namespace content
