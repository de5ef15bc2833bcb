/*
 * Checks how the game uses its publisher's services: the start-up requests, the timed banners, the
 * two service buttons and the way failures are handled. Most tests run a frame so that the
 * start-up calls are made, fire a callback on the fake SDK, run further frames and then look at
 * the recorded calls or the scene. Callbacks take effect during a later frame, even when fired
 * from another thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/ui/ads.hpp"
#include "platform/core/Log.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// Compares whole strings, so a call recorded with arguments is counted only if the arguments are
// given too.
int countCalls(const TestWorld& world, const std::string& call) {
  int n = 0;
  for (const std::string& c : world.sdk->calls()) n += c == call;
  return n;
}

TEST(AdsTest, FirstFrameInitialisesAndAsksForTheContactInformation) {
  TestWorld world{phoneMenu()};
  world.frame();
  const auto calls = world.sdk->calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "initialise");
  EXPECT_EQ(calls[1], "requestContactInfo");
}

TEST(AdsTest, BannerAtTheFirstFrameThenEveryThirtySeconds) {
  TestWorld world{phoneMenu()};
  world.frame();
  EXPECT_EQ(countCalls(world, "showBanner"), 1);
  // The banner interval is bracketed: still one after 29.9 s, two after 30.1 s, three after 60.1
  // s.
  world.seconds(29.9f);
  EXPECT_EQ(countCalls(world, "showBanner"), 1);
  world.seconds(0.2f);
  EXPECT_EQ(countCalls(world, "showBanner"), 2);
  world.seconds(30);
  EXPECT_EQ(countCalls(world, "showBanner"), 3);
}

TEST(AdsTest, FailedContactRequestRemovesTheCustomerServiceButtonAndTheMenuStillWorks) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.sdk->fireContactInfoFailed();
  world.frames(2);
  EXPECT_EQ(world.main.find("Canvas/Customer Service"), nullptr);
  world.tapUi("Menu");
  EXPECT_TRUE(world.menu->isMenuOn);
  EXPECT_TRUE(world.object("Privacy Policy").activeSelf());
  world.tapOutside();
  EXPECT_FALSE(world.menu->isMenuOn);
}

// With no publisher serving the game, its two buttons go and nothing of it shows: no banner, and
// a finished level goes on without an interstitial.
TEST(AdsTest, WithoutAPublisherItsButtonsGoAndNoAdvertShows) {
  WorldOptions options = phoneMenu({}, MainScene::Built, 7);
  options.publisher = PublisherKind::None;
  // Levels count from 0, so 6 is the last of the seven; finishing it raises "max" to 7, which
  // shows that the game went on without an advert.
  options.stored = {{"current", 6}, {"max", 6}};
  TestWorld world{options};
  world.start();
  world.settle();
  EXPECT_EQ(world.main.find("Canvas/Customer Service"), nullptr);
  EXPECT_EQ(world.main.find("Canvas/Privacy Policy"), nullptr);
  world.levelManager->LevelFinished();
  world.seconds(3);
  EXPECT_EQ(world.engine.findScene("PublisherOverlay"), nullptr);
  EXPECT_EQ(world.settings.get("max"), 7);
  world.tapUi("Menu");
  EXPECT_TRUE(world.menu->isMenuOn);
}

TEST(AdsTest, ServiceButtonsOpenThePublishersDialogs) {
  TestWorld world{phoneMenu()};
  world.frame();
  world.tapUi("Menu");
  world.tapUi("Customer Service");
  // The first dialog is reported closed before the second button is tapped.
  world.sdk->fireOverlayClosed();
  world.frame();
  world.tapUi("Privacy Policy");
  EXPECT_EQ(countCalls(world, "showCustomerService 客服信息 | "), 1);
  EXPECT_EQ(countCalls(world, "showPrivacyPolicy"), 1);
}

TEST(AdsTest, InitialisationFailureIsLoggedAndTheOtherCallsGoOn) {
  TestWorld world{phoneMenu()};
  world.frame();
  // Capturing has to begin before the failure is fired, or its message could be missed.
  platform::log::Capture log;
  world.sdk->fireInitialiseFailed("no network");
  world.frame();
  EXPECT_TRUE(log.contains("no network"));
  world.seconds(30.1f);
  EXPECT_EQ(countCalls(world, "showBanner"), 2);
}

TEST(AdsTest, CallbackFiredOnAnotherThreadReachesTheGameOnTheMainThread) {
  TestWorld world{phoneMenu()};
  world.frame();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  platform::PublisherSdk::RewardedListener listener;
  listener.completed = [&ranOn] { ranOn = std::this_thread::get_id(); };
  world.sdk->showRewardedVideo(std::move(listener));
  // Joining first means the callback has already been fired when ranOn is checked, so an id that
  // is still empty shows that the call was queued and not that the thread was late.
  std::thread([&world] { world.sdk->fireRewardedCompleted(); }).join();
  EXPECT_EQ(ranOn, std::thread::id());  // not yet: it waits for the next frame
  world.frame();
  EXPECT_EQ(ranOn, mainThread);
}

TEST(AdsTest, ContactFailureFromAnotherThreadDestroysTheButtonOnTheMainThread) {
  TestWorld world{phoneMenu()};
  world.frame();
  std::thread([&world] { world.sdk->fireContactInfoFailed(); }).join();
  // Firing the failure leaves the scene untouched; the button goes during the frames that follow,
  // which run on the main thread.
  EXPECT_NE(world.main.find("Canvas/Customer Service"), nullptr);
  world.frames(2);
  EXPECT_EQ(world.main.find("Canvas/Customer Service"), nullptr);
}

}  // namespace
}  // namespace game::testing
