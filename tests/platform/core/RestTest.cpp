// What the engine says, between frames, about how long it may rest.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/tween/TweenEngine.hpp"

using namespace platform;

namespace {

constexpr float kFrame = 1.f / 60;
// What restFor returns when nothing is due at all.
const double kForever = std::numeric_limits<double>::infinity();

// Has something to do in every frame, so the engine may not rest while it runs.
struct WaitsFrameAfterFrame : Component {
  Routine run() {
    for (;;) co_await NextFrame{};
  }
  void onCreate() override { startRoutine(run()); }
};

// Keeps a countdown the engine cannot see, so it states in each frame how soon it needs another
// one.
struct CountsItsOwnTime : Component {
  double left = 2;
  void onFrame() override {
    left -= engine().time().deltaTime;
    engine().needFrameWithin(left);
  }
};

// The engine comes first because the members below are built from it in order, and it is destroyed
// after the references to its systems. The constructor runs the first frame, so tests start with
// that behind them.
struct RestingEngine {
  Engine engine;
  MainThreadQueue& queue = engine.addSystem<MainThreadQueue>();
  Input& input = engine.addSystem<Input>(engine.screen());
  RenderSystem& render = engine.addSystem<RenderSystem>(engine);
  TweenEngine& tweens = engine.addSystem<TweenEngine>();
  Scene& scene = engine.newScene("s");
  GameObject& object = scene.createObject("o");

  RestingEngine() {
    engine.finishScene(scene);
    engine.runFrame(kFrame);  // the start changed everything
  }
};

// An empty function means there is nothing to do at that point. The last field is the expected
// rest in seconds, where 0 means a frame is due now.
struct RestCase {
  std::string name;
  std::function<void(RestingEngine&)> before;  // before the frame
  std::function<void(RestingEngine&)> after;   // after it
  double rest;
};

}  // namespace

TEST(EngineRest, SaysHowLongNothingIsDue) {
  const RestCase cases[] = {
      {"nothing moves", {}, {}, kForever},
      {"a delay of 0.5 s", [](RestingEngine& e) { e.tweens.timer(e.object, 0.5f); }, {}, 0.5},
      {"a tween starting after 0.3 s",
       [](RestingEngine& e) { e.tweens.moveTo(e.object, Vec3(1, 0, 0), 1).setDelay(0.3f); }, {},
       0.3},
      {"a tween moving", [](RestingEngine& e) { e.tweens.moveTo(e.object, Vec3(1, 0, 0), 1); },
       {}, 0},
      {"a paused delay",
       [](RestingEngine& e) {
         e.tweens.timer(e.object, 0.5f).setId(TweenId("p"));
         // The pause finds the delay by its id, so the id must be set first.
         e.tweens.pause(TweenId("p"));
       },
       {}, kForever},
      {"a press", [](RestingEngine& e) { e.input.inject(RawInputEvent::pointerDown({5, 5})); },
       {}, 0},
      {"input after the frame", {},
       [](RestingEngine& e) { e.input.inject(RawInputEvent::pointerMove({5, 5})); }, 0},
      {"an object moved after the frame", {},
       [](RestingEngine& e) { e.object.transform().setLocalPosition(Vec3(0, 2, 0)); }, 0},
      {"a task posted for the main thread", {},
       [](RestingEngine& e) { e.queue.post([] {}); }, 0},
      {"a routine waiting for the next frame",
       [](RestingEngine& e) { e.scene.createObject("r").addComponent<WaitsFrameAfterFrame>(); }, {}, 0},
      {"a scene loading", [](RestingEngine& e) { e.engine.loadSceneAsync("next"); }, {}, 0},
      {"a redraw asked for", {}, [](RestingEngine& e) { e.render.requestRedraw(); }, 0},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.name);
    RestingEngine e;
    e.engine.runFrame(kFrame);
    // Confirms that the engine was idle beforehand, so that any shorter rest comes from the case
    // itself.
    ASSERT_EQ(e.engine.restFor(), kForever);
    if (c.before) c.before(e);
    e.engine.runFrame(kFrame);
    // The frame that started something may itself have changed things: one more to settle.
    if (c.rest > 0 && e.engine.restFor() == 0) e.engine.runFrame(kFrame);
    // Runs after the last frame, so the rest below must notice a change that no frame has handled
    // yet.
    if (c.after) c.after(e);
    const double rest = e.engine.restFor();
    // Infinity minus infinity is not a number, so a comparison by distance cannot serve for this
    // case.
    if (std::isinf(c.rest)) {
      EXPECT_TRUE(std::isinf(rest)) << rest;
    } else {
      // Up to two frames may have used part of the delay: 0.5 less one frame is about 0.483,
      // within the margin of about 0.033.
      EXPECT_NEAR(rest, c.rest, 2 * kFrame) << rest;
    }
  }
}

TEST(EngineRest, ADelayEndsOnTheFrameAfterItsRest) {
  RestingEngine e;
  bool done = false;
  e.tweens.timer(e.object, 0.5f).onComplete([&] { done = true; });
  e.engine.runFrame(kFrame);
  const double rest = e.engine.restFor();
  // The frame that starts the delay does not use any of it up, so the full half second is left.
  EXPECT_NEAR(rest, 0.5, 1e-6);
  // Runs one frame of exactly the promised length; if the promise were too short, the delay would
  // still be open after it.
  e.engine.runFrame(float(rest));
  EXPECT_TRUE(done);
}

TEST(EngineRest, AComponentCountingItsOwnTimeIsWokenWhenItsCountRunsOut) {
  RestingEngine e;
  auto& counter = e.scene.createObject("c").addComponent<CountsItsOwnTime>();
  e.engine.runFrame(kFrame);
  e.engine.runFrame(kFrame);
  const double rest = e.engine.restFor();
  EXPECT_NEAR(rest, counter.left, 1e-6);
  // Both frames were counted by the component, which leaves about 1.967 of its 2 seconds.
  EXPECT_NEAR(rest, 2 - 2 * kFrame, 1e-6);
}
