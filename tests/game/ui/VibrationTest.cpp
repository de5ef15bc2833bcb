/*
 * Checks that a lost life vibrates the device once, that the menu's switch turns this on or off
 * and stores the choice, and that the switch is hidden where nothing can vibrate. The tests play a
 * small level, drive it through taps and frames, then read the recorded service calls and stored
 * settings. Pulse counts are totals since the world was made, so an unchanged total means no new
 * pulse.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameControler.hpp"
#include "platform/ui/UiImage.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// Matches the whole call text, so a pulse of another length is not counted.
int pulses(const TestWorld& world) {
  const auto& calls = world.services.calls();
  return static_cast<int>(std::count(calls.begin(), calls.end(), "vibrate 80"));
}

// One small level of the main scene, playable.
struct Playing {
  explicit Playing(const std::map<std::string, int>& stored = {})
      : world(phoneMenu(stored, MainScene::Built, 1)) {
    world.seconds(2);
  }
  // The constructor's own initializer replaces this default, so the world is built once, with the
  // stored settings.
  TestWorld world{phoneMenu()};
};

void loseALife(TestWorld& world) {
  GameControler::Get(world.engine)->BounceAll();
  world.frames(2);
}

TEST(Vibration, LostLifePulsesOnceUntilTheSwitchTurnsItOff) {
  Playing game;
  TestWorld& world = game.world;
  EXPECT_FALSE(world.settings.has("vibration"));  // stored when the menu first shows the switch
  loseALife(world);
  EXPECT_EQ(pulses(world), 1);

  world.seconds(3);  // the last life's restart
  world.tapUi("Menu");
  EXPECT_EQ(world.settings.get("vibration"), 1);
  world.audio.clear();
  world.tapUi("Vibration");
  EXPECT_EQ(world.settings.get("vibration"), 0);
  EXPECT_EQ(world.count("menu-click"), 1);
  EXPECT_FLOAT_EQ(world.object("Vibration").getComponent<platform::UiImage>()->alpha(), 0.5f);
  world.tapOutside();
  world.seconds(2);
  loseALife(world);
  // Still the pulse from the first lost life; the second added none.
  EXPECT_EQ(pulses(world), 1);
}

TEST(Vibration, TurningItOnPulsesSoThePlayerFeelsIt) {
  Playing game({{"vibration", 0}});
  TestWorld& world = game.world;
  world.tapUi("Menu");
  EXPECT_FLOAT_EQ(world.object("Vibration").getComponent<platform::UiImage>()->alpha(), 0.5f);
  world.tapUi("Vibration");
  EXPECT_EQ(world.settings.get("vibration"), 1);
  // No life was lost here, so the pulse comes from the tap itself.
  EXPECT_EQ(pulses(world), 1);
  EXPECT_FLOAT_EQ(world.object("Vibration").getComponent<platform::UiImage>()->alpha(), 1);
}

TEST(Vibration, StoredOffFromAnEarlierRunKeepsALostLifeStill) {
  Playing game({{"vibration", 0}});
  TestWorld& world = game.world;
  loseALife(world);
  EXPECT_EQ(pulses(world), 0);
}

// A browser without a vibration call, a desktop without a rumbling pad.
TEST(Vibration, TheSwitchIsHiddenWhereNothingCanVibrate) {
  Playing game;
  TestWorld& world = game.world;
  world.services.setVibrates(false);
  world.tapUi("Menu");
  EXPECT_FALSE(world.object("Vibration").activeSelf());
  EXPECT_FALSE(world.settings.has("vibration"));
  // Shows that the menu did open, so the hidden switch above is not just a closed menu.
  EXPECT_TRUE(world.object("Sound").activeInHierarchy());
}

}  // namespace
}  // namespace game::testing
