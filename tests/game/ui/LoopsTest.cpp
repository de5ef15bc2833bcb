/*
 * Checks the two endless scale animations, Pulse and LogoAnim, by putting one on an empty object
 * and sampling its scale at chosen times.
 */
#include <gtest/gtest.h>

#include "game/ui/LogoAnim.hpp"
#include "game/ui/Pulse.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// The main scene's sounds without its level flow.
const WorldOptions kNoLevelManager = cameraOnly();

float scaleOf(const platform::GameObject& o) { return o.transform().localScale().x; }

TEST(LoopsTest, PulseSwellsHoldsShrinksAndRunsBackForever) {
  TestWorld world(kNoLevelManager);
  platform::GameObject& ring = world.main.createObject("Ring");
  world.engine.finishScene(world.main);
  ring.addComponent<Pulse>();
  world.seconds(1.f);
  // The peak comes at 1 s and the rest size at 2.05 s, where one pass ends. The next pass runs
  // backwards, so the peak is back at 3.1 s.
  EXPECT_NEAR(scaleOf(ring), 1.3f, 1e-3);
  world.seconds(1.05f);
  EXPECT_NEAR(scaleOf(ring), 1.f, 1e-3);
  // Then backwards: the swell again, and so on.
  world.seconds(1.05f);
  EXPECT_NEAR(scaleOf(ring), 1.3f, 1e-2);
  // Twenty more passes, to show that the loop does not run out.
  world.seconds(20 * 2.05f);
  EXPECT_TRUE(world.tweens.liveCount() > 0);
}

TEST(LoopsTest, LogoBreathesToItsPeakInSevenSecondsAndBack) {
  TestWorld world(kNoLevelManager);
  platform::GameObject& logo = world.main.createObject("Logo");
  world.engine.finishScene(world.main);
  logo.addComponent<LogoAnim>();
  world.frame();  // its first frame starts the loop
  // Halfway up: the middle between 1 and 1.06 is 1.03, and the bounds allow 0.01 either way.
  world.seconds(3.5f);
  EXPECT_GT(scaleOf(logo), 1.02f);
  EXPECT_LT(scaleOf(logo), 1.04f);
  world.seconds(3.5f);
  EXPECT_NEAR(scaleOf(logo), 1.06f, 1e-3);
  world.seconds(7.f);
  EXPECT_NEAR(scaleOf(logo), 1.f, 1e-3);
}

}  // namespace
}  // namespace game::testing
