// How a windowed loop rests between frames: with a test's clock and waits, and over SDL's queue.
#include "app/LoopRest.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/SdlLoopWake.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace app {
namespace {

constexpr int kFps = 60;
constexpr double kFrame = 1.0 / kFps;

// A clock that moves only when waited on; an event may be set to come at a time.
struct FakeWaits : LoopWaits {
  double clock = 0;
  double eventAt = 1e9;
  std::vector<double> sleeps, eventWaits;
  double now() override { return clock; }
  void sleep(double seconds) override {
    sleeps.push_back(seconds);
    clock += seconds;
  }
  void waitForEvent(double seconds) override {
    eventWaits.push_back(seconds);
    clock = std::min(clock + seconds, std::max(clock, eventAt));
  }
};

struct RestingLoop {
  platform::Engine engine;
  platform::Input& input = engine.addSystem<platform::Input>(engine.screen());
  platform::TweenEngine& tweens = engine.addSystem<platform::TweenEngine>();
  platform::Scene& scene = engine.newScene("s");
  platform::GameObject& object = scene.createObject("o");
  FakeWaits waits;

  RestingLoop() {
    engine.finishScene(scene);
    frame(float(kFrame));
    frame(float(kFrame));
    waits.sleeps.clear();
    waits.eventWaits.clear();
  }
  // One turn of the loop: a frame that lasted `dt`, then its wait; the time it rested.
  double frame(float dt) {
    const double start = waits.now();
    engine.runFrame(dt);
    return waitForNextFrame(waits, start, engine.restFor(), kFps);
  }
};

TEST(LoopRest, ADelayDueIn05sWakesTheLoopInTime) {
  RestingLoop s;
  bool done = false;
  s.tweens.timer(s.object, 0.5f).onComplete([&] { done = true; });
  const double rested = s.frame(float(kFrame));
  ASSERT_EQ(s.waits.eventWaits.size(), 1u);
  EXPECT_LE(s.waits.eventWaits.back(), 0.5);
  EXPECT_NEAR(rested, 0.5, 1e-6);
  s.frame(float(rested));
  EXPECT_TRUE(done);
}

TEST(LoopRest, InputWakesTheLoopAtOnce) {
  RestingLoop s;
  s.waits.eventAt = s.waits.clock + 0.25;  // a press comes while the loop rests
  const double rested = s.frame(float(kFrame));
  EXPECT_NEAR(rested, 0.25, 1e-9);
  s.input.inject(platform::RawInputEvent::pointerDown({3, 3}));
  const std::size_t waitsBefore = s.waits.eventWaits.size();
  s.frame(float(rested));
  EXPECT_TRUE(s.input.pointerDown());
  // While the pointer is held the loop keeps the frame rate.
  EXPECT_EQ(s.waits.eventWaits.size(), waitsBefore);
  EXPECT_FALSE(s.waits.sleeps.empty());
}

TEST(LoopRest, AtRestTheLoopWakesAtMostOnceASecond) {
  RestingLoop s;
  const double rested = s.frame(float(kFrame));
  EXPECT_NEAR(rested, kLongestRest, 1e-9);
  EXPECT_LE(kLongestRest, 1.0);
}

TEST(LoopRest, WorkEveryFrameKeepsTheFrameRate) {
  RestingLoop s;
  s.tweens.moveTo(s.object, platform::Vec3(1, 0, 0), 2);
  s.frame(float(kFrame));
  EXPECT_EQ(s.frame(float(kFrame)), 0);
  EXPECT_TRUE(s.waits.eventWaits.empty());
  EXPECT_NEAR(s.waits.sleeps.back(), kFrame, 1e-9);
}

// SDL's queue: the wait ends on an event already queued or pushed from another thread, and
// leaves it for the frame. (Not timed: a failure waits out the 30 s and finds no event.)
class SdlLoopWaitsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  static bool taken(Uint32 type) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == type) return true;
    return false;
  }
  SdlLoopWaits waits;
};

TEST_F(SdlLoopWaitsTest, AQueuedInputEventEndsTheWaitAtOnce) {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  SDL_PushEvent(&press);
  waits.waitForEvent(30);
  EXPECT_TRUE(taken(SDL_MOUSEBUTTONDOWN));
}

TEST_F(SdlLoopWaitsTest, AWakeFromAnotherThreadEndsTheWait) {
  std::thread waker(platform::pushLoopWake);
  waits.waitForEvent(30);
  waker.join();
  EXPECT_TRUE(taken(platform::loopWakeEventType()));
}

}  // namespace
}  // namespace app
