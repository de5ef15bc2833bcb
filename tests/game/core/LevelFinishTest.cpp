/*
 * Retracts two hooks one after the other and checks what each disappearance sets off. In a full
 * world the camera re-aims while a hook is left, and the last one raises the reached level
 * instead. In a level scene running alone the camera re-aims after both, and no sound is played.
 * readyForRecalc is cleared before each signal, since a true left from earlier would hide a
 * missing re-aim.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/Hook.hpp"
#include "platform/core/Log.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using platform::GameObject;

// Counts lines equal to the whole text; a line that merely contains it does not count.
int lines(const platform::log::Capture& log, const std::string& text) {
  return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), text));
}

TEST(LevelFinish, LastHookGoneFinishesTheLevelOnce) {
  platform::log::Capture log;
  TestWorld world;
  GameObject& first = world.hook(hookShape(2));
  GameObject& last = world.hook(hookShape(2), {3, 0, 0});
  world.startLevel();

  world.arcBall->readyForRecalc = false;
  first.getComponent<Hook>()->Move();
  // Two elements make a hook 1.1 long, which is out in about 0.275 s; the rest of the second
  // covers its fade.
  world.seconds(1.0f);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(world.levelManager->reachedLevel, 0);
  // Hooks remain: the camera re-aims at them.
  EXPECT_TRUE(world.arcBall->readyForRecalc);

  world.arcBall->readyForRecalc = false;
  last.getComponent<Hook>()->Move();
  world.seconds(1.0f);

  // The end look has many renderers, each calling the removal when its fade ends.
  EXPECT_EQ(lines(log, "setmax"), 1);
  EXPECT_EQ(world.levelManager->reachedLevel, 1);
  EXPECT_FALSE(world.arcBall->readyForRecalc);
}

TEST(LevelFinish, LevelSceneAloneNeverFinishesAndReaimsAfterEachRemoval) {
  platform::log::Capture log;
  TestWorld world(alone());
  GameObject& first = world.hook(hookShape(2));
  GameObject& last = world.hook(hookShape(2), {3, 0, 0});
  world.startLevel();

  for (GameObject* hook : {&first, &last}) {
    world.arcBall->readyForRecalc = false;
    hook->getComponent<Hook>()->Move();
    world.seconds(1.0f);
    EXPECT_FALSE(hook->activeSelf());
    EXPECT_TRUE(world.arcBall->readyForRecalc);
  }

  EXPECT_TRUE(world.audio.events().empty());
  EXPECT_EQ(lines(log, "reachedLevel < GetLastTotalLevel()"), 0);
}

}  // namespace
}  // namespace game::testing
