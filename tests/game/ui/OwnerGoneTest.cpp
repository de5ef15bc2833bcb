#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/iconSetting.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UiButton.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// The menu, the level counter and the publisher component bind buttons on other objects and hand
// listeners to the SDK; once they are gone, a click or a late callback reaches nothing.
TEST(OwnerGone, ClicksAndPublisherCallbacksAfterTheirOwnersAreDestroyedDoNothing) {
  platform::log::setQuiet(true);
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  // Past the last level the right arrow asks for an advert.
  world.object("Right").getComponent<platform::UiButton>()->click();
  world.frame();
  ASSERT_EQ(world.sdk->calls().back(), "showRewardedVideo");

  // The arrow's picture follows the counter every frame; it has no part in this.
  world.object("Right").getComponent<iconSetting>()->setEnabled(false);
  for (const char* owner : {"UIManager", "LevelCounter", "Publisher"})
    world.main.find(owner)->destroy();
  world.frame();
  ASSERT_EQ(world.main.find("UIManager"), nullptr);
  world.audio.clear();
  const std::vector<std::string> callsBefore = world.sdk->calls();
  const int maxBefore = world.settings.get("max");
  const int soundBefore = world.settings.get("sound");
  const int darkBefore = world.settings.get("darkmode");

  for (const char* name :
       {"Menu", "Sound", "Night Mode", "Left", "Right", "Customer Service", "Privacy Policy"})
    world.object(name).getComponent<platform::UiButton>()->click();
  world.sdk->fireRewardedCompleted();
  world.frames(2);
  platform::log::setQuiet(false);

  EXPECT_TRUE(world.audio.playedGroups().empty());
  EXPECT_EQ(world.sdk->calls(), callsBefore);
  EXPECT_EQ(world.settings.get("max"), maxBefore);
  EXPECT_EQ(world.settings.get("sound"), soundBefore);
  EXPECT_EQ(world.settings.get("darkmode"), darkBefore);
}

}  // namespace
}  // namespace game::testing
