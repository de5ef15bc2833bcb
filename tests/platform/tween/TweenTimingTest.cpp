// When tweens start, read their start value, wait out delays and end.
#include "TweenFixture.hpp"

namespace platform::test {
namespace {

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  GameObject& o = make("o");
  tweens.moveLocalAxisTo(o, Axis::Z, 10, 1).setDelay(0.2f).setEase(Ease::Linear);
  o.transform().setLocalPosition({0, 0, 5});  // after creation: honoured
  frames(2);                                   // first update (t = 0), then t = 0.1: in the delay
  EXPECT_FLOAT_EQ(o.transform().localPosition().z, 5);
  o.transform().setLocalPosition({1, 2, 4});  // still in the delay: this is the start
  frames(1);                                   // t = 0.2: delay over, start read
  EXPECT_FLOAT_EQ(o.transform().localPosition().z, 4);
  frames(5);  // half way
  EXPECT_NEAR(o.transform().localPosition().z, 7, 1e-4);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 1);  // other axes untouched
  frames(5);
  EXPECT_FLOAT_EQ(o.transform().localPosition().z, 10);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndValueAtTheFirstUpdate) {
  GameObject& o = make("o");
  int completed = 0;
  const TweenHandle h = tweens.scaleTo(o, 1.8f, 0).onComplete([&] { ++completed; });
  EXPECT_EQ(o.transform().localScale(), Vec3(1));  // nothing before the engine's update
  EXPECT_EQ(tweens.liveCount(), 1);
  frames(1);
  EXPECT_EQ(o.transform().localScale(), Vec3(1.8f));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.isActive());
  EXPECT_EQ(tweens.liveCount(), 0);
  frames(2);
  EXPECT_EQ(completed, 1);
}

struct DelayCase {
  float delay;
  float duration;
  int startFrame;     // frame (1-based) whose update runs onStart
  int completeFrame;  // frame whose update runs onComplete
};

class TweenDelayTest : public TweenTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TweenDelayTest, DelayThenDurationCountFromTheFirstUpdate) {
  const DelayCase c = GetParam();
  GameObject& o = make("o");
  int startedAt = 0, completedAt = 0, frame = 0;
  tweens.moveTo(o, {1, 0, 0}, c.duration)
      .setDelay(c.delay)
      .onStart([&] { startedAt = frame; })
      .onComplete([&] { completedAt = frame; });
  for (frame = 1; frame <= 20 && completedAt == 0; ++frame) engine.runFrame(0.1f);
  EXPECT_EQ(startedAt, c.startFrame);
  EXPECT_EQ(completedAt, c.completeFrame);
}

INSTANTIATE_TEST_SUITE_P(Delays, TweenDelayTest,
                         ::testing::Values(DelayCase{0, 0, 1, 1}, DelayCase{0, 0.3f, 1, 4},
                                           DelayCase{0.5f, 0, 6, 6}, DelayCase{0.5f, 0.3f, 6, 9},
                                           DelayCase{0.15f, 0.1f, 3, 4}));

TEST_F(TweenTest, TimerCompletesAfterItsSecondsWithoutChangingTheObject) {
  GameObject& o = make("timer");
  int fired = 0;
  tweens.timer(o, 0.5f).onComplete([&] { ++fired; });
  frames(5);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(o.transform().localScale(), Vec3(1));
}

TEST_F(TweenTest, PhysicsTweensAdvanceOncePerStep) {
  GameObject& o = make("o");
  GameObject& f = make("f");
  int steps = 0;
  tweens.moveLocalAxisTo(o, Axis::Z, -2, 0.2f)
      .setEase(Ease::Linear)
      .setUpdateOnPhysics()
      .onUpdate([&] { ++steps; });
  tweens.moveLocalAxisTo(f, Axis::Z, -2, 0.2f).setEase(Ease::Linear);
  frames(1);  // five steps of 0.02 s: t = 0 .. 0.08
  EXPECT_EQ(steps, 5);
  EXPECT_NEAR(o.transform().localPosition().z, -0.8f, 1e-4);
  EXPECT_FLOAT_EQ(f.transform().localPosition().z, 0);  // per-frame tween had its first update
  frames(2);  // t = 0.2 at the first step of the third frame
  EXPECT_EQ(steps, 11);
  EXPECT_FLOAT_EQ(o.transform().localPosition().z, -2);
  EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, PausedTweensHoldAndResume) {
  GameObject& o = make("o");
  const TweenHandle h = tweens.moveTo(o, {1, 0, 0}, 1).setEase(Ease::Linear);
  frames(3);
  h.pause();
  frames(5);
  EXPECT_NEAR(o.transform().position().x, 0.2f, 1e-5);
  EXPECT_TRUE(h.isActive());
  EXPECT_FALSE(h.isPlaying());
  h.play();
  frames(2);
  EXPECT_NEAR(o.transform().position().x, 0.4f, 1e-5);
}

}  // namespace
}  // namespace platform::test
