// Loops, sequences, rotation modes and easing curves.
#include <cmath>
#include <numbers>

#include "TweenFixture.hpp"

namespace platform::test {
namespace {

// Angle in degrees, 0 to 180, between two unit rotations. The abs is needed because q and -q are
// the same rotation, and the min because rounding can lift the dot product above 1, where acos
// gives NaN.
float angleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

TEST_F(TweenTest, BackAndForthLoopsEndOnTheirParity) {
  GameObject& o = make("o");
  int loopsSeen = 0;
  tweens.moveLocalAxisTo(o, Axis::X, 1, 0.4f)
      .setEase(Ease::Linear)
      .setLoops(2, LoopType::Yoyo)
      .onLoop([&] { ++loopsSeen; });
  // One value per frame from t = 0. The first 0.4 s cycle peaks on frame 5 and the second runs
  // back to 0 on frame 9, so an even number of yoyo loops ends at the start value.
  const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0};
  for (float x : expected) {
    frames(1);
    EXPECT_NEAR(o.transform().localPosition().x, x, 1e-4);
  }
  // onLoop marks the turn between two cycles, not the end of the last one.
  EXPECT_EQ(loopsSeen, 1);
  EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, EndlessRestartLoopsRunUntilKilled) {
  GameObject& o = make("o");
  const TweenHandle h =
      tweens.moveLocalAxisTo(o, Axis::Y, 1, 0.4f).setEase(Ease::Linear).setLoops(-1);
  frames(1 + 10);  // 1.0 s: two and a half cycles
  EXPECT_NEAR(o.transform().localPosition().y, 0.5f, 1e-4);
  EXPECT_TRUE(h.isActive());
  // An endless tween has no last cycle, yet completing it still sets the end value, 1.
  h.complete();
  EXPECT_FLOAT_EQ(o.transform().localPosition().y, 1);
}

// A bounce-like timeline: pause, move out, pause, move back, with step and end callbacks.
TEST_F(TweenTest, SequenceRunsItsStepsInOrderWithTheirCallbacks) {
  GameObject& o = make("o");
  std::vector<std::string> events;
  int frame = 0;
  const auto note = [&](const char* what) {
    // The text is captured by value because the parameter is gone once note returns. The frame is
    // captured by reference so that the callback records the frame in which it fires.
    return [&, what] { events.push_back(std::string(what) + "@" + std::to_string(frame)); };
  };
  SequenceHandle s = tweens.sequence();
  s.appendInterval(0.1f)
      .append(tweens.moveLocalAxisTo(o, Axis::Z, 1, 0.2f).setEase(Ease::Linear).onStart(note("out")))
      .append(tweens.moveLocalAxisTo(o, Axis::Z, -1, 0.2f)
                  .setEase(Ease::Linear)
                  .setDelay(0.1f)
                  .onComplete(note("back")))
      .appendCallback(note("callback"));
  s.setId("Bounce").onComplete(note("done"));
  // Frame n shows t = (n - 1) * 0.1. The pause lasts to 0.1, the move out to 0.3, the delay to 0.4
  // and the move back to 0.6, so z passes 0 on frame 6 and reaches -1 on frame 7.
  const float z[] = {0, 0, 0.5f, 1, 1, 0, -1, -1};
  for (frame = 1; frame <= 8; ++frame) {
    engine.runFrame(0.1f);
    EXPECT_NEAR(o.transform().localPosition().z, z[frame - 1], 1e-4) << "frame " << frame;
  }
  // Three callbacks share frame 7 and must keep this order: the step, the appended callback, then
  // the sequence.
  EXPECT_EQ(events, (std::vector<std::string>{"out@2", "back@7", "callback@7", "done@7"}));
  EXPECT_FALSE(tweens.isTweening("Bounce"));
}

TEST_F(TweenTest, SequenceStepsReadTheirStartWhenReached) {
  GameObject& look = make("look");
  SequenceHandle s = tweens.sequence();
  // Each turn adds to where the one before ended: -190 + 15 - 5 = -180. If the steps read their
  // starts at creation, the last would end at -5 instead.
  for (float degrees : {-190.f, 15.f, -5.f})
    s.append(tweens.rotateBy(look, kForward(), degrees, 0.2f).setEase(Ease::InOutSine));
  frames(1 + 6);
  EXPECT_NEAR(angleBetween(look.transform().localRotation(), angleAxis(-180, kForward())), 0,
              0.05f);
}

TEST_F(TweenTest, CompletingASequenceByIdSetsItsEndAndRunsItsCompletion) {
  GameObject& level = make("level");
  int ended = 0;
  SequenceHandle s = tweens.sequence();
  s.append(tweens.rotateTo(level, Vec3(0, 38, 12), 1).setDelay(1.1f))
      .append(tweens.rotateTo(level, Vec3(0, -38, -12), 2))
      .append(tweens.rotateTo(level, Vec3(0, 0, 0), 1));
  s.setId("Tutorial").onComplete([&] { ++ended; });
  // t = 0.4, still inside the first step's 1.1 s delay, so completion has to carry all three steps
  // to their end.
  frames(5);
  EXPECT_EQ(tweens.complete("Tutorial"), 1);
  EXPECT_EQ(ended, 1);
  // The quaternion takes w first, so this is no rotation, the target of the last step.
  EXPECT_NEAR(angleBetween(level.transform().localRotation(), Quat(1, 0, 0, 0)), 0, 0.05f);
  EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, BackAndForthSequencePlaysItsTimelineInReverse) {
  GameObject& o = make("pulse");
  SequenceHandle s = tweens.sequence();
  s.append(tweens.scaleTo(o, 1.3f, 0.4f).setEase(Ease::Linear))
      .append(tweens.scaleTo(o, 1.3f, 0.1f))
      .append(tweens.scaleTo(o, 1.f, 0.4f).setEase(Ease::Linear));
  s.setLoops(-1, LoopType::Yoyo);
  // Timeline of 0.9 s: up over 0..0.4, hold to 0.5, down over 0.5..0.9; then the same backwards.
  struct Check {
    float time, scale;
  };
  // From 0.9 to 1.8 a time t mirrors 1.8 - t: 1.1 shows the scale of 0.7, which is 1.15. The third
  // cycle runs forwards again, so 2.0 matches 0.2.
  const Check checks[] = {{0.2f, 1.15f}, {0.4f, 1.3f}, {0.7f, 1.15f}, {0.9f, 1},   {1.1f, 1.15f},
                          {1.4f, 1.3f},  {1.6f, 1.15f}, {1.8f, 1},    {2.0f, 1.15f}};
  frames(1);  // t = 0
  float t = 0;
  for (const Check& c : checks) {
    // The half-frame margin keeps rounding in the summed t from adding or dropping a frame.
    for (; t + 0.05f < c.time; t += 0.1f) frames(1);
    EXPECT_NEAR(o.transform().localScale().x, c.scale, 1e-4) << "at " << c.time;
  }
}

TEST_F(TweenTest, RestartingSequenceRewindsToItsStartValues) {
  GameObject& o = make("o");
  SequenceHandle s = tweens.sequence();
  s.append(tweens.moveLocalAxisTo(o, Axis::X, 1, 0.2f).setEase(Ease::Linear))
      .append(tweens.moveLocalAxisTo(o, Axis::X, 3, 0.2f).setEase(Ease::Linear));
  int loops = 0;
  s.setLoops(2).onLoop([&] { ++loops; });
  // The fifth frame, t = 0.4, shows 0 and not 3, because the restart rewinds in the same update.
  // Only the last cycle stays at 3, on frame 9.
  const float expected[] = {0, 0.5f, 1, 2, 0, 0.5f, 1, 2, 3};
  for (float x : expected) {
    frames(1);
    EXPECT_NEAR(o.transform().localPosition().x, x, 1e-4);
  }
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(tweens.liveCount(), 0);
}

// A way to start a one-second rotation, with the local rotations expected at half time and at the
// end.
struct RotationCase {
  const char* name;
  Vec3 startEuler;
  std::function<TweenHandle(TweenEngine&, GameObject&)> start;
  Quat halfWay;
  Quat end;
};

class TweenRotationTest : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotationTest, RotationModes) {
  const RotationCase& c = GetParam();
  GameObject& parent = make("parent");
  // The tilted parent makes local and world axes differ, so a turn about the wrong one is caught.
  parent.transform().setLocalRotation(angleAxis(90, kRight()));
  GameObject& o = make("o", &parent);
  o.transform().setLocalEulerAngles(c.startEuler);
  c.start(tweens, o).setEase(Ease::Linear);
  frames(1 + 5);
  EXPECT_NEAR(angleBetween(o.transform().localRotation(), c.halfWay), 0, 0.05f);
  frames(5);
  EXPECT_NEAR(angleBetween(o.transform().localRotation(), c.end), 0, 0.05f);
}

// Half-way values tell the modes apart where end values cannot. A turn to 270 degrees by the
// shortest path is -90, so it passes -45 and not 135.
INSTANTIATE_TEST_SUITE_P(
    Modes, TweenRotationTest,
    ::testing::Values(
        RotationCase{"ShortestPath", Vec3(0),
                     [](TweenEngine& e, GameObject& o) { return e.rotateTo(o, Vec3(0, 270, 0), 1); },
                     angleAxis(-45, kUp()), angleAxis(-90, kUp())},
        RotationCase{"LiteralEulerKeepsFullTurns", Vec3(0),
                     [](TweenEngine& e, GameObject& o) {
                       // 360 degrees equals no rotation, so a shortest-path tween would stand
                       // still; passing 180 half way proves the full turn.
                       return e.rotateEulerTo(o, Vec3(0, 360, 0), 1);
                     },
                     angleAxis(180, kUp()), Quat(1, 0, 0, 0)},
        RotationCase{"AddAboutOwnAxis", Vec3(0, 90, 0),
                     [](TweenEngine& e, GameObject& o) { return e.rotateBy(o, kForward(), -90, 1); },
                     angleAxis(90, kUp()) * angleAxis(-45, kForward()),
                     angleAxis(90, kUp()) * angleAxis(-90, kForward())},
        // The parent turns world up into its local -z: a world-up turn is about local -z.
        RotationCase{"AddAboutWorldAxis", Vec3(0),
                     [](TweenEngine& e, GameObject& o) {
                       return e.rotateBy(o, kUp(), 360, 1, Space::World);
                     },
                     angleAxis(180, -kForward()), Quat(1, 0, 0, 0)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweenTest, WorldAxisTurnIsAboutTheWorldAxis) {
  GameObject& parent = make("parent");
  parent.transform().setLocalRotation(angleAxis(90, kRight()));
  GameObject& o = make("o", &parent);
  tweens.rotateBy(o, kUp(), 90, 1, Space::World).setEase(Ease::Linear);
  frames(1 + 10);
  // The child has no turn of its own, so it starts at the parent's world rotation. A turn about a
  // world axis multiplies from the left.
  EXPECT_NEAR(angleBetween(o.transform().rotation(), angleAxis(90, kUp()) * parent.transform().rotation()),
              0, 0.05f);
}

TEST_F(TweenTest, ColourAndFloatTweensGoThroughGetterAndSetter) {
  Color colour{1, 0, 0, 1};
  float alpha = 1;
  tweens.colorTo([&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 0.5f}, 0.2f)
      .setEase(Ease::Linear);
  tweens.floatTo([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.2f).setEase(Ease::Linear);
  // Two frames reach t = 0.1, half of 0.2 s. Each channel moves on its own: alpha goes from 1 to
  // 0.5 and is at 0.75.
  frames(2);
  EXPECT_NEAR(colour.r, 0.5f, 1e-5);
  EXPECT_NEAR(colour.b, 0.5f, 1e-5);
  EXPECT_NEAR(colour.a, 0.75f, 1e-5);
  EXPECT_NEAR(alpha, 0.5f, 1e-5);
}

// An easing curve and its value at half time.
struct EaseCase {
  Ease ease;
  float half;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurvesRunFromZeroToOne) {
  const EaseCase c = GetParam();
  // Both ends must be exact: a bare 2^(10(t - 1)) gives about 0.001 at 0 and would fail here.
  EXPECT_NEAR(applyEase(c.ease, 0), 0, 1e-6);
  EXPECT_NEAR(applyEase(c.ease, 1), 1, 1e-6);
  EXPECT_NEAR(applyEase(c.ease, 0.5f), c.half, 1e-4);
}

// Half-time values follow from the formulas: OutQuart is 1 - 0.5^4 = 0.9375, InExpo is 2^-5 =
// 1/32. The in-out curves are symmetric and cross 0.5.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutSine, std::numbers::sqrt2_v<float> / 2},
                      EaseCase{Ease::InSine, 1 - std::numbers::sqrt2_v<float> / 2},
                      EaseCase{Ease::InOutSine, 0.5f}, EaseCase{Ease::InOutCubic, 0.5f},
                      EaseCase{Ease::OutExpo, 1 - 1 / 32.f}, EaseCase{Ease::InExpo, 1 / 32.f},
                      EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InOutElastic, 0.5f}));

TEST(EaseDefault, IsQuadraticOut) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

}  // namespace
}  // namespace platform::test
