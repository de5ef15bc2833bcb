/*
 * Runs the desktop SDK in a real engine and watches the overlays it puts up, the callbacks it
 * makes and the lines it logs. Each test builds its own DesktopWorld, calls the SDK, then lets
 * time pass in frames of fixed length, so no test waits on a real clock. Overlays are ordinary
 * game objects, which the tests inspect through their texts and buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/DesktopPublisherSdk.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiText.hpp"

namespace platform {
namespace {

constexpr float kFrame = 1.f / 60;

// The members are initialised in the order they are declared: the engine must come first because
// it makes both systems, and the queue before the SDK that takes it.
struct DesktopWorld {
  DesktopWorld()
      : queue(engine.addSystem<MainThreadQueue>()), sdk(engine.addSystem<DesktopPublisherSdk>(engine, queue)) {}
  // Rounds to the nearest whole number of frames, so 1 s is 60 frames and 0.1 s is 6. Truncating
  // alone could lose a frame to float error.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
  }
  // The texts of the overlay on screen, in hierarchy order.
  std::vector<const UiText*> texts() const {
    std::vector<const UiText*> all;
    if (GameObject* overlay = sdk.overlay())
      for (const UiText* t : overlay->getComponentsInChildren<UiText>()) all.push_back(t);
    return all;
  }
  Engine engine;
  MainThreadQueue& queue;
  DesktopPublisherSdk& sdk;
};

TEST(DesktopPublisherSdkTest, RewardedAdvertCountsDownThenCompletesOnceOnTheMainThread) {
  DesktopWorld world;
  int loaded = 0, completed = 0;
  std::thread::id completedOn;
  world.sdk.showRewardedVideo({[&] { ++loaded; }, [&] {
                                 ++completed;
                                 completedOn = std::this_thread::get_id();
                               }});
  ASSERT_NE(world.sdk.overlay(), nullptr);
  world.seconds(1);
  EXPECT_EQ(loaded, 1);
  // Checked before indexing; the second text is the countdown, with one second already gone.
  ASSERT_EQ(world.texts().size(), 2u);
  EXPECT_EQ(world.texts()[1]->text(), "Reward in 4 s");
  EXPECT_EQ(completed, 0);
  // The extra 0.1 s, six frames, carries the clock clearly past the end despite rounding in the
  // summed frame times.
  world.seconds(DesktopPublisherSdk::kRewardedSeconds - 1 + 0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(world.sdk.overlay(), nullptr);
  world.seconds(10);
  EXPECT_EQ(completed, 1);
}

TEST(DesktopPublisherSdkTest, AdvertCutShortByAnotherOverlayNeverCompletes) {
  DesktopWorld world;
  int completed = 0;
  world.sdk.showRewardedVideo({nullptr, [&] { ++completed; }});
  world.seconds(1);
  // Takes the advert's place after one second. The ten seconds that follow would be enough for the
  // countdown to end, so a timer left running would show up as a reward.
  world.sdk.showPrivacyPolicy();
  world.seconds(10);
  EXPECT_EQ(completed, 0);
}

TEST(DesktopPublisherSdkTest, InterstitialIsABriefOverlay) {
  DesktopWorld world;
  world.sdk.showInterstitial();
  world.seconds(DesktopPublisherSdk::kInterstitialSeconds - 0.1f);
  EXPECT_NE(world.sdk.overlay(), nullptr);
  // The two steps bracket the end: 0.1 s before it the overlay is still up, 0.1 s after it is
  // gone.
  world.seconds(0.2f);
  EXPECT_EQ(world.sdk.overlay(), nullptr);
}

TEST(DesktopPublisherSdkTest, CustomerServiceDialogShowsItsTitleInCjkGlyphsAndClosesOnItsButton) {
  DesktopWorld world;
  world.sdk.showCustomerService("客服信息", "");
  world.seconds(1);
  // These pointers belong to the overlay's objects, so they are used only before the dialog is
  // closed.
  const auto texts = world.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0]->text(), "客服信息");
  EXPECT_EQ(texts[0]->fontPath(), UiText::kCjkFont);
  EXPECT_EQ(texts[1]->text(), "");
  // A dialog stays until closed.
  world.seconds(30);
  GameObject* overlay = world.sdk.overlay();
  ASSERT_NE(overlay, nullptr);
  // The click closes the dialog at once; no frame runs before the check.
  overlay->getComponentInChildren<UiButton>()->click();
  EXPECT_EQ(world.sdk.overlay(), nullptr);
}

// What the game asks before it lets input through: true exactly while an overlay is on screen,
// and never stuck on when something else took the overlay away.
TEST(DesktopPublisherSdkTest, ReportsAnOverlayExactlyWhileOneIsOnScreen) {
  DesktopWorld world;
  log::setQuiet(true);
  world.sdk.initialise({});
  world.sdk.requestContactInfo({});
  world.sdk.showBanner();
  world.sdk.showExitDialog();
  // None of the four calls above puts up an overlay here, the exit dialog included.
  world.seconds(0.1f);
  EXPECT_FALSE(PublisherSdk::overlayShowingIn(world.engine));
  world.sdk.showRewardedVideo({});
  EXPECT_TRUE(PublisherSdk::overlayShowingIn(world.engine));
  world.seconds(DesktopPublisherSdk::kRewardedSeconds + 0.1f);
  EXPECT_FALSE(world.sdk.overlayShowing());
  world.sdk.showPrivacyPolicy();
  world.seconds(1);
  EXPECT_TRUE(world.sdk.overlayShowing());
  // Destroys the object without telling the SDK, which has to notice that its overlay is gone.
  world.sdk.overlay()->destroy();
  log::setQuiet(false);
  EXPECT_FALSE(world.sdk.overlayShowing());
}

TEST(DesktopPublisherSdkTest, LogsEveryCallAndNoUserToken) {
  DesktopWorld world;
  log::Capture log;
  std::string token = "unset";
  world.sdk.initialise({[&](const PublisherUser& user) { token = user.token; }, nullptr});
  world.sdk.requestContactInfo({});
  world.sdk.showBanner();
  world.sdk.showExitDialog();
  world.sdk.showPrivacyPolicy();
  // Gives callbacks waiting in the queue some frames to arrive before the token is read.
  world.seconds(0.1f);
  EXPECT_EQ(token, "");
  // Five calls, one line each; the frames in between must add none.
  EXPECT_EQ(log.lines().size(), 5u);
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("token"), std::string::npos) << line;
}

}  // namespace
}  // namespace platform
