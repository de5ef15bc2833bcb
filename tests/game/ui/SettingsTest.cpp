/*
 * Checks how the stored sound and night mode values reach the audio, the background, the fader and
 * the pieces' materials. Values given to phoneMenu are in the settings before the scene starts;
 * switches made later go through the level counter's SetDarkMode. The tests then run frames and
 * compare colours with the palette, since some changes land at once and others are tweened.
 */
#include <gtest/gtest.h>

#include "content/mainscene/MainScenePalette.hpp"
#include "game/core/GameControler.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/UiImage.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using content::MainScenePalette;

void expectColor(const platform::Color& actual, const platform::Color& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Reads the main camera's live colour, so each call gives the state of the current frame, part way
// through a tween too.
platform::Color background(const TestWorld& world) { return platform::Camera::main(world.engine)->backgroundColor; }
platform::Color faderColor(const TestWorld& world) {
  return world.main.find("Main Camera/Fader")->getComponent<platform::MeshRenderer>()->material()->color();
}

TEST(SettingsTest, FirstRunStoresDefaultsMutesNothingAndKeepsTheScenesColours) {
  TestWorld world{phoneMenu()};
  world.frame();
  // Asking has() as well shows that the defaults were really written, not just read as such.
  EXPECT_TRUE(world.settings.has("sound"));
  EXPECT_EQ(world.settings.get("sound"), 1);
  EXPECT_TRUE(world.settings.has("darkmode"));
  EXPECT_EQ(world.settings.get("darkmode"), 0);
  EXPECT_FALSE(world.audio.muted());
  expectColor(background(world), MainScenePalette::kDay);
}

TEST(SettingsTest, StoredNightModeAppliesAtOnce) {
  TestWorld world(phoneMenu({{"darkmode", 1}, {"sound", 1}}));
  // Before any tween could run.
  expectColor(background(world), MainScenePalette::kNight);
  world.frame();
  expectColor(background(world), MainScenePalette::kNight);
  const platform::Color fader = faderColor(world);
  // Only the colour is compared here, as the fader's alpha holds how much of the screen it covers.
  EXPECT_NEAR(fader.r, MainScenePalette::kNight.r, 1e-4);
  EXPECT_EQ(world.counter->darkmode, 1);
}

TEST(SettingsTest, StoredSoundOffMutesFromTheStartAndHalvesTheSwitch) {
  TestWorld world(phoneMenu({{"sound", 0}, {"darkmode", 0}}));
  EXPECT_TRUE(world.audio.muted());
  world.frame();
  world.tapUi("Menu");
  EXPECT_FLOAT_EQ(world.object("Sound").getComponent<platform::UiImage>()->alpha(), 0.5f);
}

// The two settings differ: sound 7 mutes but stays stored as 7, while darkmode 3 is written back
// as 0 by the end of the first frame.
TEST(SettingsTest, UnknownStoredValuesCountAsOff) {
  TestWorld world(phoneMenu({{"sound", 7}, {"darkmode", 3}}));
  world.frame();
  EXPECT_TRUE(world.audio.muted());
  EXPECT_EQ(world.settings.get("sound"), 7);  // kept until the switch is used
  EXPECT_EQ(world.settings.get("darkmode"), 0);
  expectColor(background(world), MainScenePalette::kDay);
}

TEST(SettingsTest, NightSwitchTweensTheBackgroundWhileTheFaderTakesTheColourAtOnce) {
  TestWorld world{phoneMenu()};
  world.frame();
  const float coverage = faderColor(world).a;  // the level counter keeps the screen covered
  world.counter->SetDarkMode(true, false);
  world.frame();
  const platform::Color fader = faderColor(world);
  expectColor(fader, {MainScenePalette::kNight.r, MainScenePalette::kNight.g, MainScenePalette::kNight.b, coverage});
  // Part way through the 0.3 s: between the two colours.
  world.seconds(0.1f);
  // The 0.05 margins rule out both a jump straight to night and a tween that has not moved.
  EXPECT_LT(background(world).r, MainScenePalette::kDay.r - 0.05f);
  EXPECT_GT(background(world).r, MainScenePalette::kNight.r + 0.05f);
  // With the 0.1 s above this makes 0.35 s, past the tween's 0.3 s, so the colour must have
  // arrived.
  world.seconds(0.25f);
  expectColor(background(world), MainScenePalette::kNight);
  EXPECT_EQ(world.settings.get("darkmode"), 1);
}

// The pieces' shared materials darken by day and brighten by night, keeping their own alpha.
TEST(SettingsTest, PiecesTakeEachModesToneAndKeepTheirAlpha) {
  TestWorld world{phoneMenu()};
  world.frame();
  auto* controler = world.main.find("Main Camera")->getComponent<GameControler>();
  const auto tones = [&](const platform::Color& tone) {
    // The colours are read afresh on each call, so the same check serves after every switch. Only
    // the tone changes: opaque pieces stay at alpha 1 and holes at 0.5.
    const platform::Color opaque = controler->GetOpaque()->color(), hole = controler->GetHole()->color();
    expectColor(opaque, {tone.r, tone.g, tone.b, 1});
    expectColor(hole, {tone.r, tone.g, tone.b, 0.5f});
    expectColor(controler->GetOpaqueEnding()->color(), opaque);
  };
  tones(MainScenePalette::kPiecesByDay);
  world.counter->SetDarkMode(true, false);
  world.frame();
  tones(MainScenePalette::kPiecesByNight);
  // Going back to day must give the first tone exactly, so switching may not add up over time.
  world.counter->SetDarkMode(false, false);
  world.frame();
  tones(MainScenePalette::kPiecesByDay);
}

TEST(SettingsTest, FaderKeepsAFadeRunningWhenTheModeSwitches) {
  TestWorld world{phoneMenu()};
  world.frame();
  // The switch comes 0.5 s into the 1 s fade and 0.6 s more follow, 1.1 s in total. A fade begun
  // again at the switch would still be part way, and one cut off would leave some alpha.
  world.counter->UnFade();
  world.seconds(0.5f);
  world.counter->SetDarkMode(true, false);
  world.seconds(0.6f);
  // The 1 s fade carried on to its end under the new colour.
  EXPECT_NEAR(faderColor(world).a, 0, 1e-4);
  EXPECT_NEAR(faderColor(world).r, MainScenePalette::kNight.r, 1e-4);
}

}  // namespace
}  // namespace game::testing
