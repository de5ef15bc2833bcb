/*
 * Drives the menu through taps and the back key in a headless world and checks what a player would
 * notice: which buttons show, how many clicks sound, and which settings are stored. The recorded
 * audio adds up from the start of the world, so a test either clears it before the press it
 * measures or counts every click so far. A publisher overlay blocks the menu's input, so tests
 * that go on after raising one must first report it closed and run a frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// Reads the object's own flag and ignores its parents, so a button counts as shown even if
// something above it is inactive.
bool shown(const TestWorld& world, const char* name) { return world.object(name).activeSelf(); }

TEST(MenuTest, StartsClosedWithOnlyTheMenuButtonShown) {
  TestWorld world{phoneMenu()};
  world.frame();
  EXPECT_FALSE(world.menu->isMenuOn);
  EXPECT_TRUE(shown(world, "Menu"));
  for (const char* hidden : {"Left", "Right", "Sound", "Night Mode", "Privacy Policy", "Customer Service",
                             "More Games", "Rate", "Full Screen", "Quit"})
    EXPECT_FALSE(shown(world, hidden)) << hidden;
}

TEST(MenuTest, MenuButtonOpensWithOneClickAndShowsEveryButton) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("menu-click"), 1);
  EXPECT_FALSE(shown(world, "Menu"));
  for (const char* name : {"Menu Page", "Left", "Right", "Sound", "Night Mode", "Privacy Policy",
                           "Customer Service", "Full Screen", "Quit"})
    EXPECT_TRUE(shown(world, name)) << name;
  // With no link set (the shipped links file), the link buttons could never work: not drawn.
  for (const char* name : {"More Games", "Rate"}) EXPECT_FALSE(shown(world, name)) << name;
  // Under the page, the play buttons take no press.
  for (const char* name : {"Hint", "Restart"}) EXPECT_FALSE(shown(world, name)) << name;
}

TEST(MenuTest, PressOnUiKeepsItOpenAndAnyOtherPressClosesWithOneClick) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  // Drops the click of the opening tap, so each count below belongs to a single press.
  world.audio.clear();
  world.tapUi("Night Mode/Label");  // an icon's name presses its icon
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("menu-click"), 1);
  world.audio.clear();
  world.tapOutside();
  EXPECT_FALSE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("menu-click"), 1);
  EXPECT_TRUE(shown(world, "Menu"));
  EXPECT_FALSE(shown(world, "Sound"));
}

// The list of played sounds must be empty, which is stricter than counting no menu click.
TEST(MenuTest, PressOutsideWithTheMenuClosedPlaysNothing) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.audio.clear();
  world.tapOutside();
  EXPECT_FALSE(world.menu->isMenuOn);
  EXPECT_TRUE(world.audio.playedGroups().empty());
}

TEST(MenuTest, BackKeyOpensTheClosedMenuAndQuitsFromTheOpenOne) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.backKey();
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_EQ(world.count("menu-click"), 1);
  EXPECT_FALSE(world.services.quitRequested());
  // The same key put up the publisher's exit dialog; the player dismisses it.
  world.sdk->fireOverlayClosed();
  world.frame();
  world.backKey();
  EXPECT_TRUE(world.services.quitRequested());
}

TEST(MenuTest, BackKeyAlsoAsksThePublisherForItsExitEachTime) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.backKey();
  // Without this the exit dialog would still cover the menu, the second key press would be
  // ignored, and the count would stay at 1.
  world.sdk->fireOverlayClosed();
  world.frame();
  world.backKey();
  int exits = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const std::string& call : world.sdk->calls()) exits += call == "showExitDialog";
  EXPECT_EQ(exits, 2);
}

// A publisher dialog covers the open menu: presses, its buttons and the back key reach none of it
// until the dialog is closed.
TEST(MenuTest, TakesNoInputWhileAPublisherOverlayShows) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  world.tapUi("Privacy Policy");
  // Cleared after the overlay is up, so any sound from the three inputs that follow would show.
  world.audio.clear();
  world.tapOutside();
  world.tapUi("Sound");
  world.backKey();
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_TRUE(world.audio.playedGroups().empty());
  EXPECT_EQ(world.settings.get("sound"), 1);
  EXPECT_FALSE(world.services.quitRequested());
  // Still the last call, so the back key did not ask for the exit dialog either.
  EXPECT_EQ(world.sdk->calls().back(), "showPrivacyPolicy");

  world.sdk->fireOverlayClosed();
  world.frame();
  world.tapOutside();
  EXPECT_FALSE(world.menu->isMenuOn);
  // Nothing sounded under the overlay, so this one click is the closing tap's.
  EXPECT_EQ(world.count("menu-click"), 1);
}

// The order of mute and click matters in both directions: switching off must silence its own
// click, and switching on must unmute first or its click would be lost.
TEST(MenuTest, SoundOffPlaysNoClickAndSoundOnClicksAfterUnmuting) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  world.audio.clear();
  world.tapUi("Sound");
  EXPECT_TRUE(world.audio.muted());
  EXPECT_EQ(world.settings.get("sound"), 0);
  EXPECT_EQ(world.count("menu-click"), 0);
  world.audio.clear();
  world.tapUi("Sound");
  EXPECT_FALSE(world.audio.muted());
  EXPECT_EQ(world.settings.get("sound"), 1);
  const auto& events = world.audio.events();
  // An assertion that stops the test, because the lines below index both events.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, platform::AudioEvent::Kind::Unmute);
  EXPECT_EQ(events[1].kind, platform::AudioEvent::Kind::Play);
  EXPECT_EQ(events[1].name, "menu-click");
  EXPECT_FALSE(events[1].muted);
}

TEST(MenuTest, SoundSwitchShowsTheSettingByItsAlpha) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  const auto* image = world.object("Sound").getComponent<platform::UiImage>();
  // Full alpha stands for sound on, half for off. The same image component is read again after the
  // tap, so the switch must change it in place.
  EXPECT_FLOAT_EQ(image->alpha(), 1.f);
  world.tapUi("Sound");
  EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
}

TEST(MenuTest, DestroyedCustomerServiceButtonLeavesTheMenuWorking) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.object("Customer Service").destroy();
  // The frame lets the destruction take effect before the menu opens and has to pass over the lost
  // button.
  world.frame();
  world.tapUi("Menu");
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_TRUE(shown(world, "Sound"));
  world.tapOutside();
  EXPECT_FALSE(world.menu->isMenuOn);
  // Nothing was cleared, so this is one click for opening and one for closing.
  EXPECT_EQ(world.count("menu-click"), 2);
}

TEST(MenuTest, NightModeSwitchClicksAndStoresTheNewMode) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  world.audio.clear();
  world.tapUi("Night Mode");
  EXPECT_EQ(world.count("menu-click"), 1);
  // The mode is held twice, in the counter and in the stored settings, and the press must change
  // both.
  EXPECT_EQ(world.counter->darkmode, 1);
  EXPECT_EQ(world.settings.get("darkmode"), 1);
  world.tapUi("Night Mode");
  EXPECT_EQ(world.settings.get("darkmode"), 0);
}

// The texts take the mode's ink at once, those of the closed menu's page too.
TEST(MenuTest, NightModeSwitchesTheTextsInks) {
  TestWorld world{phoneMenu()};
  world.frame();
  // Leaves alpha out, so only the colour itself is compared.
  const auto ink = [&](const char* path) {
    const platform::Color c = world.object(path).getComponent<platform::UiText>()->color();
    return platform::Vec3(c.r, c.g, c.b);
  };
  world.tapUi("Menu");
  const platform::Vec3 dayLabel = ink("Level Label"), dayName = ink("Sound/Label");
  EXPECT_EQ(dayLabel, dayName);
  world.tapUi("Night Mode");
  // Closes the menu, so the checks below read the label of a hidden icon: it must have changed
  // along with the visible text, not on the next opening.
  world.tapOutside();
  EXPECT_NE(ink("Level Label"), dayLabel);
  EXPECT_EQ(ink("Level Label"), ink("Sound/Label"));
  world.tapUi("Menu");
  world.tapUi("Night Mode");
  EXPECT_EQ(ink("Level Label"), dayLabel);
  EXPECT_EQ(ink("Sound/Label"), dayName);
}

}  // namespace
}  // namespace game::testing
