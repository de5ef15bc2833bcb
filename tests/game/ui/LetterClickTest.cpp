/*
 * Checks how letter buttons animate and sound when they are clicked. A test builds one letter of a
 * given type at the origin, starts the level, clicks by a screen tap or by calling Click(), and
 * advances time to compare the look's transform, the busy flag and the played sound groups with
 * what that type should give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Look.hpp"
#include "game/ui/LetterClick.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// The main scene's sounds without its level flow.
const WorldOptions kNoLevelManager = cameraOnly();

using content::ButtonKind;
using platform::GameObject;
using platform::Vec3;

const platform::Quat kFacingCamera = platform::angleAxis(180, {0, 1, 0});

GameObject& letter(TestWorld& world, int type) {
  return world.button(buttonShape(ButtonKind::Letter, {}, type), {}, kFacingCamera);
}
// The animation moves the Look child, not the button itself, so poses are read from the child's
// local transform.
const platform::Transform& lookOf(const GameObject& button) {
  return button.getComponentInChildren<Look>()->transform();
}
int count(const TestWorld& world, const std::string& group) {
  int n = 0;
  for (const std::string& played : world.sounds()) n += played == group;
  return n;
}

TEST(LetterClickTest, TappedTwiceWithinItsWobblePlaysOneWobbleAndOneLetterSound) {
  TestWorld world(kNoLevelManager);
  GameObject& button = letter(world, 3);
  world.startLevel();
  const platform::Vec2 at = world.screenPointOf(Vec3(0));
  world.tap(at);
  world.seconds(0.5f);
  EXPECT_TRUE(button.getComponent<LetterClick>()->IsTweening());
  // This tap lands 0.5 s into a 1.6 s wobble and must not restart it. The last check comes 1.7 s
  // after the first tap; a restarted wobble would still be running then, until 2.1 s.
  world.tap(at);
  world.seconds(0.5f);
  EXPECT_EQ(count(world, "lumo-d"), 1);
  EXPECT_EQ(count(world, "menu-click"), 2);  // each press still sounds
  // 1.6 s after the first tap the wobble is over, where it started.
  world.seconds(0.7f);
  EXPECT_FALSE(button.getComponent<LetterClick>()->IsTweening());
  EXPECT_NEAR(lookOf(button).localEulerAngles().z, 0, 1e-3);
}

// The dot product of two unit quaternions is the cosine of half the angle between them: half a
// turn gives cos 90 = 0, a full turn cos 180 = -1. The absolute value is taken because a
// quaternion and its negative are the same rotation. Each wait of 1.8 s outlasts the 1.75 s
// animation of type 0.
TEST(LetterClickTest, HalfTurnLetterIsBackWhereItStartedAfterTwoAnimations) {
  TestWorld world(kNoLevelManager);
  GameObject& button = letter(world, 0);
  world.startLevel();
  const platform::Quat start = lookOf(button).localRotation();
  const platform::Vec2 at = world.screenPointOf(Vec3(0));
  world.tap(at);
  world.seconds(1.8f);
  // Half a turn about its own Z.
  EXPECT_NEAR(std::abs(glm::dot(lookOf(button).localRotation(), start)), 0, 1e-3);
  world.tap(at);
  world.seconds(1.8f);
  EXPECT_NEAR(std::abs(glm::dot(lookOf(button).localRotation(), start)), 1, 1e-4);
  EXPECT_EQ(count(world, "lumo-a"), 2);
}

struct Timing {
  int type;
  float seconds;  // how long the letter is busy
};

class LetterTiming : public ::testing::TestWithParam<Timing> {};

// Brackets the length by 0.05 s on either side: type 0, listed with 1.75 s, must be busy at 1.70 s
// and free at 1.80 s.
TEST_P(LetterTiming, LetterIsBusyForItsAnimationsLength) {
  TestWorld world(kNoLevelManager);
  LetterClick& click = *letter(world, GetParam().type).getComponent<LetterClick>();
  world.startLevel();
  click.Click();
  world.seconds(GetParam().seconds - 0.05f);
  EXPECT_TRUE(click.IsTweening());
  world.seconds(0.1f);
  EXPECT_FALSE(click.IsTweening());
}

INSTANTIATE_TEST_SUITE_P(Types, LetterTiming,
                         ::testing::Values(Timing{0, 1.75f}, Timing{1, 2.4f}, Timing{2, 2.4f}, Timing{3, 1.6f},
                                           Timing{4, 1.95f}));

TEST(LetterClickTest, BounceLetterEndsAtRestHeight) {
  TestWorld world(kNoLevelManager);
  GameObject& button = letter(world, 1);
  world.startLevel();
  button.getComponent<LetterClick>()->Click();
  world.seconds(0.4f);
  EXPECT_NEAR(lookOf(button).localPosition().y, 0.75f, 1e-2);
  // 2.5 s after the click, past the 2.4 s that type 1 is busy.
  world.seconds(2.1f);
  EXPECT_NEAR(lookOf(button).localPosition().y, 0, 1e-5);
}

TEST(LetterClickTest, TypeOutsideTheRangeAnimatesNothingAndPlaysNoLetterSound) {
  TestWorld world(kNoLevelManager);
  GameObject& button = letter(world, 7);
  world.startLevel();
  world.tap(world.screenPointOf(Vec3(0)));
  world.seconds(0.3f);
  EXPECT_FALSE(button.getComponent<LetterClick>()->IsTweening());
  // The exact list proves that only the button's own press and release sounds are played, with no
  // letter sound between or after them.
  EXPECT_EQ(world.sounds(), (std::vector<std::string>{"menu-click", "button-release"}));
}

}  // namespace
}  // namespace game::testing
