/*
 * Drives the menu's grid of level tiles in a headless game and checks what shows and which level
 * becomes current. A fixture opens the menu over a chosen progress; the tests then tap, drag or
 * step and let frames run before they look, because layout and level changes happen as frames
 * pass. Tile numbers count from 1, while the level manager and the stored "current" count from 0,
 * so tile 4 stands for level 3.
 */
#include <gtest/gtest.h>

#include "game/levels/LevelGrid.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// The shipped main scene built around `levels` small levels, resumed at `current` with `max`
// reached, the level playable and the menu open.
class GridGame {
 public:
  GridGame(int levels, int current, int max)
      : world(phoneMenu({{"current", current}, {"max", max}}, MainScene::Built, levels)) {
    // The level gets two seconds to become playable before the menu opens; the sounds made so far
    // are then dropped, so the tests count from zero.
    world.seconds(2);
    world.tapUi("Menu");
    world.audio.clear();
  }
  platform::GameObject& tile(int number) const {
    return *world.main.find("Canvas/Level Grid/Tile " + std::to_string(number));
  }
  platform::UiText& number(int n) const {
    return *tile(n).children().front()->getComponent<platform::UiText>();
  }
  // A tile out of view keeps its object but has an empty rectangle, so that is what tells whether
  // it shows.
  bool shown(int number) const { return !tile(number).getComponent<platform::UiRect>()->empty(); }
  void tapTile(int number) {
    world.frame();  // laid out at the frame's start
    const platform::Rect r = tile(number).getComponent<platform::UiRect>()->screenRect();
    world.tap(platform::Vec2(r.x + r.width / 2, r.y + r.height / 2));
  }
  LevelGrid& grid() const { return *world.engine.findFirst<LevelGrid>(); }
  LevelManager& levels() const { return *world.engine.findFirst<LevelManager>(); }

  TestWorld world{phoneMenu()};
};

TEST(LevelGrid, MarksFinishedTilesDimsLockedOnesAndRaisesThePlayedOne) {
  GridGame game(12, 3, 5);
  game.world.frame();
  const auto picture = [&](int n) {
    return game.tile(n).getComponent<platform::UiImage>()->picture();
  };
  const auto takes = [&](int n) {
    return game.tile(n).getComponent<platform::UiButton>()->interactable();
  };
  const auto numberAlpha = [&](int n) { return game.number(n).alpha(); };
  // With max 5, tiles 1 to 5 are finished, tile 6 is open but unfinished and 7 to 12 are locked.
  // Two missing pictures would compare equal, hence the null check first.
  ASSERT_NE(picture(1), nullptr);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(picture(n), picture(1)) << n;  // finished
  EXPECT_NE(picture(6), picture(1));                                    // unlocked, unfinished
  for (int n = 7; n <= 12; ++n) EXPECT_EQ(picture(n), picture(6)) << n;
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(takes(n)) << n;
  for (int n = 7; n <= 12; ++n) EXPECT_FALSE(takes(n)) << n;
  // A locked number is greyer, not faded: it keeps its contrast.
  EXPECT_FLOAT_EQ(numberAlpha(6), 1);
  EXPECT_FLOAT_EQ(numberAlpha(7), 1);
  EXPECT_NE(game.number(7).color(), game.number(6).color());
  EXPECT_GT(game.tile(4).transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(game.tile(5).transform().localScale().x, 1);
  EXPECT_EQ(game.number(9).text(), "9");
}

TEST(LevelGrid, UnlockedTileClosesTheMenuAndStepsThereAsTheArrowsDo) {
  GridGame game(12, 3, 5);
  TestWorld& world = game.world;
  game.tapTile(2);
  EXPECT_FALSE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("menu-click"), 1);
  EXPECT_EQ(world.count("level-swap-locked"), 1);
  // The label already names the target, tile 2, while currentLevel stays 3 until the step ends and
  // then becomes 2 - 1 = 1.
  EXPECT_EQ(world.object("Level Number").getComponent<platform::UiText>()->text(), "2");
  world.seconds(1.5f);
  EXPECT_EQ(game.levels().currentLevel, 3);  // the arrow step's 1.6 s
  world.seconds(0.2f);
  EXPECT_EQ(game.levels().currentLevel, 1);
  EXPECT_EQ(world.settings.get("max"), 5);
}

TEST(LevelGrid, LockedTileDoesNothing) {
  GridGame game(12, 3, 5);
  TestWorld& world = game.world;
  game.tapTile(8);
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_TRUE(world.audio.playedGroups().empty());
  // Longer than an arrow step takes, so a step started by the tap would show by now.
  world.seconds(2);
  EXPECT_EQ(game.levels().currentLevel, 3);
  EXPECT_FALSE(game.levels().ChooseLevel(7));  // past "max" the level manager refuses too
  EXPECT_FALSE(game.levels().ChooseLevel(12));
}

// 50 tiles in 6 columns and 9 rows; a phone held upright shows 8 of them.
TEST(LevelGrid, DragScrollsWholeRowsWithinTheListAndClicksNoTile) {
  GridGame game(50, 0, 50);
  TestWorld& world = game.world;
  world.frame();
  EXPECT_EQ(game.grid().VisibleRows(), 8);
  EXPECT_EQ(game.grid().FirstRow(), 0);
  EXPECT_TRUE(game.shown(1));
  // Tile 49 sits in row (49 - 1) / 6 = 8, just below the visible rows 0 to 7.
  EXPECT_FALSE(game.shown(49));

  // The start point is taken once, before scrolling shifts the tiles. All 50 levels are unlocked
  // here, so a release taken as a click would start a step and play its sound.
  const platform::Rect r = game.tile(14).getComponent<platform::UiRect>()->screenRect();
  platform::Vec2 at(r.x + r.width / 2, r.y + r.height / 2);
  world.input.inject(platform::RawInputEvent::pointerDown(at));
  world.frame();
  for (int step = 0; step < 10; ++step) {  // up by four rows' height, more than there are
    at.y += 60;
    world.input.inject(platform::RawInputEvent::pointerMove(at));
    world.frame();
  }
  world.input.inject(platform::RawInputEvent::pointerUp(at));
  world.frames(2);
  EXPECT_EQ(game.grid().FirstRow(), 1);  // no further than the last row
  EXPECT_FALSE(game.shown(1));
  EXPECT_TRUE(game.shown(49));
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("level-swap-locked"), 0);
}

TEST(LevelGrid, OpensScrolledToThePlayedLevel) {
  GridGame game(50, 48, 50);
  game.world.frame();
  // Level 48 is tile 49 in row 8; with 8 rows in view, the first must be 8 - 7 = 1 to show it.
  EXPECT_EQ(game.grid().FirstRow(), 1);
  EXPECT_TRUE(game.shown(49));
}

TEST(LevelGrid, SculptureBehindTakesNoPressWhileTheGridIsOut) {
  GridGame game(3, 0, 0);
  TestWorld& world = game.world;
  const platform::Camera* camera = platform::Camera::main(world.engine);
  const platform::Vec2 button(camera->worldToScreenPoint(platform::Vec3(0)));
  world.tap(button);
  EXPECT_EQ(world.count("button-press"), 0);
  EXPECT_TRUE(world.menu->isMenuOn);  // the press was the grid's backdrop's
  world.tapOutside();
  // The same point now reaches the button, which proves that the earlier zero was not simply a tap
  // that missed.
  world.tap(button);
  EXPECT_EQ(world.count("button-press"), 1);
}

TEST(LevelGrid, TilesMakeWayForTheNumberWhileAnArrowStepRuns) {
  GridGame game(6, 2, 5);
  TestWorld& world = game.world;
  world.frame();
  EXPECT_TRUE(game.shown(1));
  world.tapUi("Right");
  EXPECT_FALSE(game.shown(1));
  // Enough for the step from level 2 to 3 to end, so the raised tile is now 4.
  world.seconds(3.5f);
  EXPECT_TRUE(game.shown(1));
  EXPECT_GT(game.tile(4).transform().localScale().x, 1);
}

}  // namespace
}  // namespace game::testing
