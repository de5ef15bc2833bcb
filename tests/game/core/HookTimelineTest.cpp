#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Hook.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/core/CrossingHooks.hpp"

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// Fine frames, so that every moment below falls within half a frame of one.
constexpr float kFine = 0.005f;

// The bounce begins at the first tween update after the frame whose end took the life; each of
// its sounds comes at a fixed moment after that, from both hooks (the crash only from the one
// whose roll it cuts short).
TEST(HookTimeline, BounceSoundsComeAtTheirMomentsAfterTheBounceBegins) {
  TestWorld world(atLevel(19));
  world.frameTime = kFine;
  Crossing crossing(world);
  world.startLevel();
  crossing.striker.getComponent<Hook>()->Move();
  std::uint64_t lifeLost = 0;
  while (lifeLost == 0 && world.engine.time().time < 3) {
    world.frame();
    if (world.controler->GetLifes() == 1) lifeLost = world.engine.time().frameCount;
  }
  ASSERT_NE(lifeLost, 0u);
  world.audio.clear();
  world.seconds(1.5f);

  struct Moment {
    const char* sound;
    float after;
    int times;
  };
  for (const Moment& expected : {Moment{"roll-crash", 0.06f, 1}, Moment{"roll-backwards", 0.59f, 2},
                                 Moment{"roll-backwards-end", 0.84f, 2}}) {
    int heard = 0;
    for (const platform::AudioEvent& event : world.audio.events()) {
      if (event.kind != platform::AudioEvent::Kind::Play || event.name != expected.sound) continue;
      ++heard;
      EXPECT_NEAR(static_cast<float>(event.frame - (lifeLost + 1)) * kFine, expected.after,
                  kFine / 2 + 1e-4f)
          << expected.sound;
    }
    EXPECT_EQ(heard, expected.times) << expected.sound;
  }
}

// A hook signalled in the frame a bounce begins is bouncing by the time its retraction would
// start, so it never starts: no roll, and it stays at rest through and after the bounce.
TEST(HookTimeline, HookWaitingWhenABounceBeginsNeverStarts) {
  TestWorld world(atLevel(19));
  GameObject& hook = world.hook(hookShape(2));
  world.startLevel();
  hook.getComponent<Hook>()->Move();
  world.controler->BounceAll();
  for (int frame = 0; frame < 120; ++frame) {
    world.frame();
    ASSERT_EQ(TestWorld::partsZ(hook), 0) << "frame " << frame;
  }
  for (const std::string& sound : world.sounds()) EXPECT_NE(sound, "roll");
  EXPECT_TRUE(hook.activeSelf());
}

struct EndState {
  double time;
  float cylinderX;  // the cylinder's scale across
  float stickX;     // the sticks' scale along themselves
  float lookAlpha;  // the end look's alpha
  bool cylinderShown;
};

EndState endOf(TestWorld& world, const GameObject& hook) {
  const GameObject& cylinder = *hook.find("End/Cylinder");
  float stickX = 0;
  for (const auto& child : hook.find("End/EndLook")->children())
    if (child->name() == "Stick") stickX = child->transform().localScale().x;
  auto* plate = hook.find("End/EndLook/Plate")->getComponent<platform::MeshRenderer>();
  return {world.engine.time().time, cylinder.transform().localScale().x, stickX,
          plate->material()->alpha(), cylinder.activeSelf()};
}

// The end pieces frame by frame over `seconds`.
std::vector<EndState> record(TestWorld& world, const GameObject& hook, float seconds) {
  std::vector<EndState> states;
  for (int i = 0; i < static_cast<int>(seconds / world.frameTime); ++i) {
    world.frame();
    states.push_back(endOf(world, hook));
  }
  return states;
}

// The time of the first state that `holds`, or -1.
template <class Holds>
double firstTime(const std::vector<EndState>& states, Holds holds) {
  for (const EndState& s : states)
    if (holds(s)) return s.time;
  return -1;
}

constexpr double kOneFrame = TestWorld::kFrame + 1e-4;

// While the chain slides out the cylinder narrows to half in 0.1 s and the sticks grow to full
// length in 0.2 s; once the chain is out the cylinder goes, the sticks fold in 0.3 s and the end
// look fades in 0.2 s.
TEST(HookTimeline, EndPiecesNarrowAndGrowThenFoldAndFade) {
  TestWorld world(atLevel(19));
  GameObject& hook = world.hook(hookShape(4));
  world.startLevel();
  const EndState rest = endOf(world, hook);
  EXPECT_EQ(rest.cylinderX, 1);
  EXPECT_EQ(rest.stickX, 0);
  hook.getComponent<Hook>()->Move();
  const auto states = record(world, hook, 1.5f);

  // The frame whose tween update starts the end's tweens is the last one still at rest.
  const double start =
      firstTime(states, [](const EndState& s) { return s.cylinderX < 1; }) - TestWorld::kFrame;
  EXPECT_NEAR(
      firstTime(states, [](const EndState& s) { return s.cylinderX <= 0.5f + 1e-4f; }) - start, 0.1,
      kOneFrame);
  EXPECT_NEAR(firstTime(states, [](const EndState& s) { return s.stickX >= 1 - 1e-4f; }) - start,
              0.2, kOneFrame);

  const double out = firstTime(states, [](const EndState& s) { return !s.cylinderShown; });
  ASSERT_GT(out, start);
  EXPECT_NEAR(
      firstTime(states, [out](const EndState& s) { return s.time >= out && s.stickX <= 1e-4f; }) -
          out,
      0.3, kOneFrame);
  EXPECT_NEAR(firstTime(states, [](const EndState& s) { return s.lookAlpha <= 1e-4f; }) - out, 0.2,
              kOneFrame);
  EXPECT_FALSE(hook.activeSelf());
}

// A bounce holds the narrowed cylinder and the grown sticks while the hooks shake, and once the
// chain is home widens the cylinder and folds the sticks in 0.2 s.
TEST(HookTimeline, BounceResetsTheEndPiecesOnceTheChainIsHome) {
  TestWorld world(atLevel(19));
  Crossing crossing(world);
  world.startLevel();
  crossing.striker.getComponent<Hook>()->Move();
  while (world.controler->GetLifes() == 2 && world.engine.time().time < 3) world.frame();
  const double bounce = world.engine.time().time;
  world.audio.clear();
  const auto states = record(world, crossing.striker, 1.5f);

  for (const EndState& s : states) {
    if (s.time - bounce < 0.8) {
      EXPECT_NEAR(s.cylinderX, 0.5f, 1e-4f) << s.time - bounce;
    }
  }
  std::uint64_t homeFrame = 0;
  for (const platform::AudioEvent& event : world.audio.events())
    if (event.name == "roll-backwards-end") homeFrame = event.frame;
  ASSERT_NE(homeFrame, 0u);
  const double home = static_cast<double>(homeFrame) * TestWorld::kFrame;
  EXPECT_NEAR(firstTime(states, [](const EndState& s) { return s.cylinderX >= 1 - 1e-4f; }) - home,
              0.2, 2 * kOneFrame);
  EXPECT_NEAR(states.back().stickX, 0, 1e-4f);
}

}  // namespace
}  // namespace game::testing
