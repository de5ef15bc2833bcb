/*
 * Plays two runs over one data folder. The first finishes Level1, moves on to Level2, loses its
 * only life there and gets the same level again; the second run must open straight at Level2. The
 * worlds share nothing but the folder, so what the second one knows has come through the saved
 * settings. The steps build on each other, and each wait is bounded by time or frames so that a
 * missing event fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Hook.hpp"
#include "platform/core/Log.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

// A level whose "Striker" hook, barbed at its tip, hits the hook lying across its way out.
void buildCrashLevel(platform::Scene& scene) {
  platform::GameObject& root = scene.createObject("Level");
  root.addComponent<LevelContainer>();
  content::HookShape striker;
  striker.length = 4;
  // The barb sits one grid step to the side of the fourth element, so it sweeps a line beside the
  // striker's own chain as that is drawn back along z.
  striker.offAxis = {{1, 0, 4}};
  content::buildHook(scene, &root, striker).setName("Striker");
  content::HookShape across;
  across.length = 4;
  platform::GameObject& struck = content::buildHook(scene, &root, across);
  struck.transform().setLocalPosition({0.5f, -1, 1});
  // Turns the struck hook's chain from z to the y axis, at x 0.5 and z 1, where the barb passes.
  struck.transform().setLocalRotation(platform::lookRotation({0, 1, 0}, {0, 0, -1}));
}

TEST(EndToEnd, FinishRestartAndResumeAcrossRuns) {
  platform::log::setQuiet(true);
  // Outlives the inner block: the first world is gone before the second opens the same folder.
  TempFolder folder;
  {
    TestWorld world(counterOver(folder.path(), levelNames(3)));
    world.builders["Level2"] = buildCrashLevel;
    world.start();
    world.settle();
    ASSERT_EQ(world.loadedLevel(), "Level1");
    EXPECT_EQ(world.settings.get("current"), 0);
    EXPECT_EQ(world.settings.get("max"), 0);

    world.tapButton();
    while (world.settings.get("max") == 0 && world.now() < 10) world.frame();
    EXPECT_EQ(world.settings.get("max"), 1);
    const double finished = world.now();
    EXPECT_TRUE(world.controler->IsBlocked());
    // The settings count levels from 0 and the number shown from 1, so a max of 1 goes with "2".
    EXPECT_EQ(world.number->text(), "2");

    while (world.loads.size() < 2 && world.now() < 20) world.frame();
    ASSERT_EQ(world.loadedLevel(), "Level2");
    // The first level's slower transition.
    EXPECT_NEAR(world.loads.back().time - finished, 3.6, 0.1);
    world.settle();
    EXPECT_EQ(world.settings.get("current"), 1);
    EXPECT_FLOAT_EQ(world.faderAlpha(), 0);
    EXPECT_FALSE(world.controler->IsBlocked());
    EXPECT_NEAR(world.arcBall->transform().position().z, -5, 1e-3f);
    EXPECT_EQ(world.controler->GetLifes(), 1);

    // The only life goes: the same level comes back, with no number shown.
    world.container()->gameObject().find("Striker")->getComponent<Hook>()->Move();
    bool numberShown = false;
    for (int frame = 0; frame < 60 * 4 && world.loads.size() < 3; ++frame) {
      world.frame();
      // Remembered over all frames, because a number that came and went would be missed by one
      // look at the end.
      numberShown = numberShown || world.numberAlpha() > 0;
    }
    ASSERT_EQ(world.loads.size(), 3u);
    EXPECT_EQ(world.loads.back().name, "Level2");
    EXPECT_FALSE(numberShown);
    world.settle();
    EXPECT_FALSE(world.controler->IsBlocked());
    // Losing and reloading leaves the progress from Level1 as it was.
    EXPECT_EQ(world.settings.get("max"), 1);
  }
  // The next run on the same data folder.
  TestWorld next(counterOver(folder.path(), levelNames(3)));
  next.start();
  next.settle();
  platform::log::setQuiet(false);
  // Exactly one load: the saved level is opened directly, not by way of Level1.
  ASSERT_EQ(next.loads.size(), 1u);
  EXPECT_EQ(next.loads[0].name, "Level2");
  EXPECT_EQ(next.levelManager->reachedLevel, 1);
}

}  // namespace
}  // namespace game::testing
