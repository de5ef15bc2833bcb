/*
 * Checks how raw pointer, finger and zoom input is turned into button clicks, camera turns and
 * zoom resets, along with the controller's lives, songs and input block. Tests place buttons
 * relative to the pixel they will touch, start the level, inject input and then look at three
 * kinds of evidence: whether the button's cable was used, whether the arc ball is rotating and
 * what was played. A press is not yet a click: moving too far or adding a second finger before the
 * release cancels it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/signals/Cable.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using content::ButtonKind;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Buttons face the camera, which stands at z -5 looking along +z.
const platform::Quat kFacingCamera = platform::angleAxis(180, {0, 1, 0});

// Where the pointer ray through a pixel crosses the plane z = `depth`.
Vec3 underPixel(const TestWorld& world, Vec2 pixel, float depth = 0) {
  // Solves the ray for the wanted z: from a camera at z -5, a direction with z 1 reaches the plane
  // z 0 at distance 5. The direction's z must not be zero, which holds for a camera looking along
  // +z.
  const platform::Ray ray = world.camera->screenPointToRay(Vec3(pixel, 0));
  return ray.pointAt((depth - ray.origin.z) / ray.direction.z);
}

float lookScale(const GameObject& button) {
  return button.find("Look")->transform().localScale().x;
}

// Takes the used state of the button's cable as proof of a click, since the sounds and the scale
// end up the same after a cancelled press. The button must therefore have a cable among its
// children.
bool clicked(const GameObject& button) { return button.getComponentInChildren<Cable>()->IsUsed(); }

struct DragCase {
  float pixels;  // of a 1000-pixel screen
  bool isDrag;
};

class DragThreshold : public ::testing::TestWithParam<DragCase> {};

// A press that moves 0.01 of the screen is still a press; any further and it becomes a drag,
// which lets the button go unclicked.
TEST_P(DragThreshold, PressBecomesADragOnlyBeyondTheThreshold) {
  TestWorld world;
  // At the screen's edge the viewport positions are exact: 10 pixels is 0.01 exactly.
  const Vec2 down{0, 500};
  // Placed under the pixel itself, because a button at the origin would be nowhere near the
  // screen's left edge.
  GameObject& starter =
      world.button(buttonShape(ButtonKind::Starter), underPixel(world, down), kFacingCamera);
  world.startLevel();

  world.press(down);
  world.moveTo(down + Vec2(GetParam().pixels, 0));
  // Read before the release, which ends the rotation in either case.
  EXPECT_EQ(world.arcBall->rotate, GetParam().isDrag);
  world.release(down + Vec2(GetParam().pixels, 0));

  EXPECT_EQ(clicked(starter), !GetParam().isDrag);
  EXPECT_FALSE(world.arcBall->rotate);
  // A drag also plays the release sound and lets the button shrink back, so neither tells a click
  // from a cancelled press.
  EXPECT_EQ(world.sounds(), (std::vector<std::string>{"button-press", "button-release"}));
  world.seconds(0.2f);
  EXPECT_FLOAT_EQ(lookScale(starter), 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, DragThreshold,
                         ::testing::Values(DragCase{0, false}, DragCase{10, false},
                                           DragCase{10.5f, true}, DragCase{200, true}));

struct FacingCase {
  ButtonKind kind;
  float facing;  // |dot| of the button's forward with the camera's
  bool pressed;
};

class EdgeOnButtons : public ::testing::TestWithParam<FacingCase> {};

// A switcher seen almost edge-on cannot be pressed; other buttons can.
TEST_P(EdgeOnButtons, SwitchersSeenEdgeOnCannotBePressed) {
  TestWorld world;
  // The button starts out aligned with the camera's forward, so turning it by the arc cosine gives
  // exactly the wanted dot: 0.085 is about 85.1 degrees and 0.095 about 84.5. The cases for
  // switchers lie on either side of the limit.
  const float degrees = glm::degrees(std::acos(GetParam().facing));
  world.button(buttonShape(GetParam().kind), {}, platform::angleAxis(degrees, {0, 1, 0}));
  world.startLevel();

  world.press(world.screenPointOf(Vec3(0)));

  // A press that lands is heard at once, so silence means that the button was not picked.
  EXPECT_EQ(!world.sounds().empty(), GetParam().pressed);
}

INSTANTIATE_TEST_SUITE_P(Angles, EdgeOnButtons,
                         ::testing::Values(FacingCase{ButtonKind::Switcher, 0.085f, false},
                                           FacingCase{ButtonKind::Switcher, 0.095f, true},
                                           FacingCase{ButtonKind::Starter, 0.085f, true},
                                           FacingCase{ButtonKind::Turner, 0.085f, true}));

TEST(ControllerInput, NearerOfTwoButtonsUnderThePointerIsPressed) {
  TestWorld world;
  // Both buttons lie on the ray through the centre, 6 and 4 away from the camera. The far one is
  // built first, so picking by build order would choose wrongly.
  GameObject& far = world.button(buttonShape(ButtonKind::Starter), {0, 0, 1}, kFacingCamera);
  GameObject& near = world.button(buttonShape(ButtonKind::Starter), {0, 0, -1}, kFacingCamera);
  world.startLevel();

  world.press(world.screenPointOf(Vec3(0)));
  world.seconds(0.2f);

  EXPECT_FLOAT_EQ(lookScale(near), 1.2f);
  EXPECT_FLOAT_EQ(lookScale(far), 1);
}

TEST(ControllerInput, HelperColliderSelectsItsButtonWhenNoButtonIsHit) {
  TestWorld world;
  // 0.35 to the side: outside the button's own collider, inside its larger helper.
  GameObject& button = world.button(buttonShape(ButtonKind::Starter), {0.35f, 0, 0}, kFacingCamera);
  world.startLevel();

  world.tap(world.screenPointOf(Vec3(0)));

  EXPECT_TRUE(clicked(button));
}

TEST(ControllerInput, ButtonLayerHitsOutrankNearerHelpers) {
  TestWorld world;
  // The ray passes 0.35 beside this button and meets just its helper, 3 from the camera. The other
  // button's own collider is 6 away and still has to win, so distance decides only among hits of
  // the same rank.
  GameObject& nearHelper =
      world.button(buttonShape(ButtonKind::Starter), {0.35f, 0, -2}, kFacingCamera);
  GameObject& behind = world.button(buttonShape(ButtonKind::Starter), {0, 0, 1}, kFacingCamera);
  world.startLevel();

  world.tap(world.screenPointOf(Vec3(0)));

  EXPECT_TRUE(clicked(behind));
  EXPECT_FALSE(clicked(nearHelper));
}

TEST(ControllerInput, DragOnEmptySpaceTurnsTheCameraAndClicksNothing) {
  TestWorld world;
  GameObject& button = world.button(buttonShape(ButtonKind::Starter), {2, 0, 0}, kFacingCamera);
  world.startLevel();

  // The centre of the screen looks at x 0, well clear of the button at x 2, so the press has no
  // button to hold and the move goes to the camera.
  world.press({500, 500});
  world.moveTo({600, 500});
  EXPECT_TRUE(world.arcBall->rotate);
  world.release({600, 500});

  EXPECT_FALSE(world.arcBall->rotate);
  EXPECT_FALSE(clicked(button));
  EXPECT_TRUE(world.sounds().empty());
}

TEST(ControllerInput, InputStaysBlockedForHalfASecondAfterPrepare) {
  TestWorld world;
  GameObject& button = world.button(buttonShape(ButtonKind::Starter), {}, kFacingCamera);
  world.startLevel();
  world.controler->BlockInput(true);
  world.controler->Prepare();

  world.seconds(0.3f);
  world.tap(world.screenPointOf(Vec3(0)));
  EXPECT_FALSE(clicked(button));

  // Brings the time since Prepare past 0.6 s, beyond the half second of blocking; the first tap
  // came at 0.3 s, inside it.
  world.seconds(0.3f);
  world.tap(world.screenPointOf(Vec3(0)));
  EXPECT_TRUE(clicked(button));
}

TEST(ControllerInput, WithoutTheMainSceneButtonsWorkSilently) {
  TestWorld world(alone());
  GameObject& button = world.button(buttonShape(ButtonKind::Switcher), {}, kFacingCamera);
  world.startLevel();

  world.tap(world.screenPointOf(Vec3(0)));
  world.seconds(0.2f);

  // Looks at the raw events instead of the sounds, so music would be noticed too.
  EXPECT_TRUE(world.audio.events().empty());
  EXPECT_NEAR(button.getComponentInChildren<Cable>()->transform().localEulerAngles().z, 90, 0.01f);
}

// The cases sit on both sides of each step: one life up to position 18, two from 19 to 44, three
// at 45.
struct LivesCase {
  int position;
  int lives;
};

class LivesPerLevel : public ::testing::TestWithParam<LivesCase> {};

TEST_P(LivesPerLevel, LivesGrowWithTheLevelPosition) {
  TestWorld world(atLevel(GetParam().position));
  world.startLevel();
  EXPECT_EQ(world.controler->GetLifes(), GetParam().lives);
}

INSTANTIATE_TEST_SUITE_P(Positions, LivesPerLevel,
                         ::testing::Values(LivesCase{0, 1}, LivesCase{18, 1}, LivesCase{19, 2},
                                           LivesCase{44, 2}, LivesCase{45, 3}));

TEST(ControllerInput, EachPreparationStartsTheNextSongWhenNoneIsPlaying) {
  TestWorld world;
  world.frame();  // the main scene's first frame starts the start-up song, before any level loads
  world.startLevel();
  // The start-up song is still playing, so this call must not add one. The list below would
  // otherwise hold a third entry.
  world.controler->Prepare();
  world.audio.finishMusic();
  world.frame();
  world.controler->Prepare();

  std::vector<std::string> songs;
  for (const auto& e : world.audio.events())
    if (e.kind == platform::AudioEvent::Kind::MusicPlay) songs.push_back(e.name);
  // "8" is the start-up song and "1" the one begun by the second Prepare, after the first had
  // finished.
  EXPECT_EQ(songs, (std::vector<std::string>{"8", "1"}));
}

TEST(ControllerInput, LevelSceneAloneHasOneLife) {
  TestWorld world(alone());
  world.startLevel();
  EXPECT_EQ(world.controler->GetLifes(), 1);
}

// A second finger makes the gesture a pinch: the press lets go as a drag lets it go, and the
// camera does not turn.
TEST(ControllerInput, SecondFingerReleasesThePressUnclicked) {
  TestWorld world;
  GameObject& starter = world.button(buttonShape(ButtonKind::Starter), {}, kFacingCamera);
  world.startLevel();
  const Vec2 at = world.screenPointOf(Vec3(0));

  // Finger events are injected beside the pointer events, and the number of fingers down tells a
  // drag from a pinch. Each finger put down has to be lifted again, hence the two fingerUp events
  // below.
  world.inject(platform::RawInputEvent::fingerDown());
  world.press(at);
  world.inject(platform::RawInputEvent::fingerDown());
  world.moveTo(at + Vec2(100, 0));
  // The same move with a single finger would count as a drag and turn the camera.
  EXPECT_FALSE(world.arcBall->rotate);
  world.inject(platform::RawInputEvent::fingerUp());
  world.release(at + Vec2(100, 0));
  world.inject(platform::RawInputEvent::fingerUp());

  EXPECT_FALSE(clicked(starter));
  EXPECT_EQ(world.sounds(), (std::vector<std::string>{"button-press", "button-release"}));
  world.seconds(0.2f);
  EXPECT_FLOAT_EQ(lookScale(starter), 1);
}

struct DoubleTapCase {
  // Becomes part of the generated test's name, so it must be unique within the suite and made of
  // letters, digits or underscores.
  const char* name;
  float apart;  // seconds between the taps
  Vec2 moved;   // pixels of a 1000-pixel screen from the first tap to the second
  bool resets;
};

class DoubleTap : public ::testing::TestWithParam<DoubleTapCase> {};

TEST_P(DoubleTap, TwoQuickTapsOnEmptySpaceResetTheZoom) {
  TestWorld world;
  world.button(buttonShape(ButtonKind::Starter), {}, kFacingCamera);
  world.startLevel();
  world.inject(platform::RawInputEvent::zoom(2));
  const Vec2 empty{100, 100};
  world.tap(empty);
  world.seconds(GetParam().apart);
  // The offset lies between two taps, not within a press, so the drag threshold does not apply. A
  // shift of (20, 20) is about 28 pixels and still pairs the taps, although a press moved that far
  // would be a drag.
  world.tap(empty + GetParam().moved);
  // Zoom 2 was injected above and a reset brings it back to 1, so an unpaired second tap leaves 2.
  EXPECT_FLOAT_EQ(world.arcBall->PlayerZoom(), GetParam().resets ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Taps, DoubleTap,
                         ::testing::Values(DoubleTapCase{"Quick", 0.1f, {0, 0}, true},
                                           DoubleTapCase{"Nearby", 0.1f, {20, 20}, true},
                                           DoubleTapCase{"TooSlow", 0.5f, {0, 0}, false},
                                           DoubleTapCase{"TooFarApart", 0.1f, {200, 0}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A double tap that lands on a button is two presses of the button, not a reset.
TEST(ControllerInput, DoubleTapOnAButtonKeepsTheZoom) {
  TestWorld world;
  world.button(buttonShape(ButtonKind::Starter), {}, kFacingCamera);
  world.startLevel();
  world.inject(platform::RawInputEvent::zoom(2));
  const Vec2 at = world.screenPointOf(Vec3(0));
  world.tap(at);
  // Same spot and no wait, closer together than the pair that resets the zoom on empty space. The
  // button underneath is what makes the difference.
  world.tap(at);
  EXPECT_FLOAT_EQ(world.arcBall->PlayerZoom(), 2);
}

}  // namespace
}  // namespace game::testing
