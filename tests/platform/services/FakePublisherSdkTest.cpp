/*
 * Checks the fake SDK that stands in for a publisher: it records the calls made through the
 * PublisherSdk interface, and a test fires the answers by hand. Fired answers go through the
 * MainThreadQueue, so they take effect in the next engine frame, whichever thread fired them.
 * Tests therefore follow one pattern: call, fire, run a frame, check.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Engine.hpp"
#include "platform/services/FakePublisherSdk.hpp"

using namespace platform;

namespace {

// The order of the members matters: the engine makes the queue, the fake needs the queue, and the
// interface can be looked up only once the fake has been added.
struct SdkFixture : testing::Test {
  Engine engine;
  MainThreadQueue& queue = engine.addSystem<MainThreadQueue>();
  FakePublisherSdk& fake = engine.addSystem<FakePublisherSdk>(queue);
  // What the game sees: the interface, found like any system.
  PublisherSdk& sdk = engine.system<PublisherSdk>();
  std::vector<std::string> heard;

  // Joins before returning, so everything has been fired when the test goes on and the result does
  // not depend on timing.
  void fireFromAnotherThread(const std::function<void()>& fire) { std::thread(fire).join(); }
};

}  // namespace

TEST_F(SdkFixture, RecordsEveryCallInOrder) {
  sdk.initialise({});
  sdk.requestContactInfo({});
  sdk.showBanner();
  sdk.showPrivacyPolicy();
  sdk.showCustomerService("客服信息", "");
  sdk.showInterstitial();
  sdk.showRewardedVideo({});
  sdk.showExitDialog();
  // Customer service is the one call recorded with its arguments, the title and the message joined
  // by " | ".
  EXPECT_EQ(fake.calls(),
            (std::vector<std::string>{"initialise", "requestContactInfo", "showBanner",
                                      "showPrivacyPolicy", "showCustomerService 客服信息 | ",
                                      "showInterstitial", "showRewardedVideo", "showExitDialog"}));
}

TEST_F(SdkFixture, CallbacksFiredOnAnotherThreadReachTheMainThreadAtTheNextFrame) {
  const auto mainThread = std::this_thread::get_id();
  // Adds a mark when it runs on the wrong thread, so the comparison of strings below checks the
  // thread along with order and content.
  auto hear = [&](std::string what) {
    heard.push_back(std::move(what) +
                    (std::this_thread::get_id() == mainThread ? "" : " OFF MAIN"));
  };
  sdk.initialise(
      {[&](const PublisherUser& u) { hear("initialised " + u.id + "/" + u.name + "/" + u.token); },
       [&](const std::string& m) { hear("init failed " + m); }});
  sdk.requestContactInfo(
      {[&](const std::string& c) { hear("contact " + c); }, [&] { hear("contact failed"); }});
  sdk.showRewardedVideo({[&] { hear("loaded"); }, [&] { hear("completed"); }});

  // Success and failure are both fired for the same request, so one failure does not stand for a
  // cancelled request here: each answer simply reaches its own callback.
  fireFromAnotherThread([&] {
    fake.fireInitialised({"u1", "Ann", "t0k"});
    fake.fireInitialiseFailed("no network");
    fake.fireContactInfo("qq 123");
    fake.fireContactInfoFailed();
    fake.fireRewardedLoaded();
  });
  // Firing only queues; a callback run directly on the other thread would already be listed.
  EXPECT_TRUE(heard.empty());
  engine.runFrame(1.f / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised u1/Ann/t0k", "init failed no network",
                                             "contact qq 123", "contact failed", "loaded"}));

  // The completion comes a frame after "loaded", so the advert's callbacks must be kept past the
  // first answer.
  fireFromAnotherThread([&] { fake.fireRewardedCompleted(); });
  engine.runFrame(1.f / 60);
  EXPECT_EQ(heard.back(), "completed");
}

TEST_F(SdkFixture, CallbacksLeftEmptyAreSkipped) {
  sdk.showRewardedVideo({nullptr, [&] { heard.push_back("completed"); }});
  // The loaded callback is null, and calling an empty std::function throws, so the fake has to
  // test it first.
  fake.fireRewardedLoaded();
  fake.fireRewardedCompleted();
  engine.runFrame(1.f / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"completed"}));
}

// Adverts and dialogs cover the game until the test closes them; the close, fired from any
// thread, arrives at the next frame after what was fired before it.
TEST_F(SdkFixture, OverlaysShowUntilClosedOrCompleted) {
  sdk.initialise({});
  sdk.requestContactInfo({});
  sdk.showBanner();
  EXPECT_FALSE(PublisherSdk::overlayShowingIn(engine));
  for (auto show : std::vector<std::function<void()>>{
           [&] { sdk.showPrivacyPolicy(); }, [&] { sdk.showCustomerService("客服信息", ""); },
           [&] { sdk.showInterstitial(); }, [&] { sdk.showExitDialog(); }}) {
    show();
    EXPECT_TRUE(PublisherSdk::overlayShowingIn(engine));
    fireFromAnotherThread([&] { fake.fireOverlayClosed(); });
    // The close has been fired but not delivered, so the overlay still counts as showing until the
    // frame runs.
    EXPECT_TRUE(sdk.overlayShowing());
    engine.runFrame(1.f / 60);
    EXPECT_FALSE(sdk.overlayShowing());
  }
  bool showingWhenCompleted = false;
  // Looks at the state from inside the callback: the reward arrives while the advert is still
  // showing, and the advert ends in that same frame without fireOverlayClosed.
  sdk.showRewardedVideo({nullptr, [&] { showingWhenCompleted = sdk.overlayShowing(); }});
  fake.fireRewardedCompleted();
  engine.runFrame(1.f / 60);
  EXPECT_TRUE(showingWhenCompleted);
  EXPECT_FALSE(sdk.overlayShowing());
}
