/*
 * Checks how raw events given to inject become the state that Input reports for one frame.
 * beginFrame turns the events given since its last call into pointer, key, axis and viewport
 * answers, which the tests then read. The order is therefore inject, beginFrame, query, and a
 * further beginFrame without events shows what lasts and what ends. The last test leaves that step
 * to the engine's runFrame.
 */
#include "platform/input/Input.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct PointerFrame {
  std::vector<RawInputEvent> events;
  bool down, held, up;
};

TEST(Input, PointerDownHeldUpFollowTheFrames) {
  const RawInputEvent press = RawInputEvent::pointerDown({5, 5});
  const RawInputEvent release = RawInputEvent::pointerUp({5, 5});
  // A press and release within one frame (fifth row) report down and up together but not held, so
  // a quick tap is not lost. Held is true from the frame of the press and already false in the
  // frame of the release.
  const std::vector<PointerFrame> frames = {
      {{press}, true, true, false},          {{}, false, true, false},
      {{release}, false, false, true},       {{}, false, false, false},
      {{press, release}, true, false, true}, {{}, false, false, false},
  };
  Screen screen;
  Input input(screen);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const auto& e : frames[i].events) input.inject(e);
    input.beginFrame(1.f / 60);
    EXPECT_EQ(input.pointerDown(), frames[i].down) << "frame " << i;
    EXPECT_EQ(input.pointerHeld(), frames[i].held) << "frame " << i;
    EXPECT_EQ(input.pointerUp(), frames[i].up) << "frame " << i;
  }
}

// A mouse can rest over things; after a finger's touch the pointer cannot until a mouse moves.
TEST(Input, OnlyAMousePointerCanHover) {
  struct Step {
    std::vector<RawInputEvent> events;
    bool canHover;
  };
  // Lifting the finger does not bring hovering back: it stays off through the release and an empty
  // frame, until a move comes with no finger down.
  const std::vector<Step> steps = {
      {{RawInputEvent::pointerMove({3, 3})}, true},
      {{RawInputEvent::fingerDown(), RawInputEvent::pointerDown({5, 5})}, false},
      {{RawInputEvent::pointerUp({5, 5}), RawInputEvent::fingerUp()}, false},
      {{}, false},
      {{RawInputEvent::pointerMove({6, 6})}, true},
  };
  Screen screen;
  Input input(screen);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const auto& e : steps[i].events) input.inject(e);
    input.beginFrame(1.f / 60);
    EXPECT_EQ(input.pointerCanHover(), steps[i].canHover) << "step " << i;
  }
}

TEST(Input, AxesAreThisFramesMovementAtTheScale) {
  Screen screen;
  Input input(screen);
  input.inject(RawInputEvent::pointerMove({100, 100}));
  input.beginFrame(0);
  input.inject(RawInputEvent::pointerMove({110, 95}));
  input.inject(RawInputEvent::pointerMove({130, 80}));
  // The two moves add up, from (100, 100) to (130, 80): 30 and -20 pixels at the default scale of
  // 0.1 give 3 and -2.
  input.beginFrame(0);
  EXPECT_FLOAT_EQ(input.axisX(), 3.f);
  EXPECT_FLOAT_EQ(input.axisY(), -2.f);
  input.beginFrame(0);
  EXPECT_FLOAT_EQ(input.axisX(), 0.f);
  input.setAxisScale(0.5f);
  input.inject(RawInputEvent::pointerMove({134, 80}));
  input.beginFrame(0);
  EXPECT_FLOAT_EQ(input.axisX(), 2.f);
}

TEST(Input, APressLandingElsewhereIsNotMovement) {
  Screen screen;
  Input input(screen);
  input.inject(RawInputEvent::pointerDown({10, 10}));
  input.inject(RawInputEvent::pointerUp({10, 10}));
  input.beginFrame(0);
  // The jump from (10, 10) to (300, 200) must stay out of the axes. The 10 pixels moved after the
  // press do count: 10 * 0.1 = 1.
  input.inject(RawInputEvent::pointerDown({300, 200}));
  input.inject(RawInputEvent::pointerMove({310, 200}));
  input.beginFrame(0);
  EXPECT_FLOAT_EQ(input.axisX(), 1.f);
  EXPECT_FLOAT_EQ(input.axisY(), 0.f);
  EXPECT_EQ(input.pointerPosition(), Vec2(310, 200));
}

TEST(Input, KeyDownLastsOneFrame) {
  Screen screen;
  Input input(screen);
  input.inject(RawInputEvent::keyDown(Key::Escape));
  input.beginFrame(0);
  EXPECT_TRUE(input.keyDown(Key::Escape));
  input.beginFrame(0);
  EXPECT_FALSE(input.keyDown(Key::Escape));
}

TEST(Input, ViewportPositionIsAFractionOfTheScreen) {
  Screen screen;
  Input input(screen);
  input.setScreenSize(800, 600);
  input.inject(RawInputEvent::pointerMove({200, 450}));
  input.beginFrame(0);
  EXPECT_EQ(input.pointerViewport(), Vec2(0.25f, 0.75f));
}

TEST(Input, IsReadAtTheStartOfTheEnginesFrame) {
  Engine engine;
  auto& input = engine.addSystem<Input>(engine.screen());
  input.inject(RawInputEvent::pointerDown({1, 2}));
  // runFrame must begin the input's frame itself; a separate beginFrame before it would use up the
  // press.
  engine.runFrame(1.f / 60);
  EXPECT_TRUE(engine.system<Input>().pointerDown());
  engine.runFrame(1.f / 60);
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
}

}  // namespace
}  // namespace platform
