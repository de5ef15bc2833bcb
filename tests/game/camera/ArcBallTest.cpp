/*
 * Tests of the orbit camera that run a whole headless level rather than the camera alone. A test
 * places hooks under the level container, calls prepare(), then feeds pointer, finger or zoom
 * input and steps frames, and reads the result from the camera's transform, the container's
 * rotation and the aim points. Hooks, markers and settings go in before prepare(), since the first
 * aim and view are worked out there. Motion is compared as orbit angles from one frame to the
 * next, so most expectations are ratios that hold for whatever drag speed the camera uses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/camera/StaticArcball.hpp"
#include "game/camera/ViewFit.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/camera/CameraLevel.hpp"

namespace game::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

// The tolerance applies to each axis by itself, not to the distance. A mismatch doesn't end the
// calling test.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct FramingCase {
  const char* name;
  float radius;
  Vec3 firstHook;
  Vec3 secondHook;
  Vec3 centre;  // middle of the box round both hooks' element positions
};

class Framing : public ::testing::TestWithParam<FramingCase> {};

// The camera stands on the z axis whatever the hooks' centre is; only its direction depends on the
// centre. The radius is set before prepare(), which places the camera by it.
TEST_P(Framing, PrepareStandsAtRadiusLookingAtTheCentreWithLevelHorizon) {
  const FramingCase& c = GetParam();
  CameraLevel world;
  world.arcBall->radius = c.radius;
  world.hookAt(c.firstHook);
  world.hookAt(c.secondHook);
  world.prepare();

  const platform::Transform& camera = world.cameraTransform();
  expectNear(camera.position(), {0, 0, -c.radius});
  expectNear(camera.forward(), glm::normalize(c.centre - camera.position()));
  // A right vector without a y part means no roll, but an upside-down camera would pass that too,
  // so the up vector is checked as well.
  EXPECT_NEAR(camera.right().y, 0, 1e-5f);
  EXPECT_GT(camera.up().y, 0);
  // The container has turned by the camera's rotation.
  const platform::Quat turn = world.container->transform().rotation();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared:
  // 1 means equal rotations.
  EXPECT_NEAR(std::abs(glm::dot(turn, camera.rotation())), 1, 1e-5f);
}

// For "Raised" the elements lie at x -1 and 1, y 1 and 2, z -0.25 and 0.25, so the box's middle is
// (0, 1.5, 0). "Aside" keeps z 0.5 to 1.0, which gives 0.75, and its radius of 7 shows that the
// distance follows the setting.
INSTANTIATE_TEST_SUITE_P(Cases, Framing,
                         ::testing::Values(
                             // Elements at z 0.5 and 1.0 of each hook.
                             FramingCase{"Centred", 5, {-1, 0, -0.75f}, {1, 0, -0.75f}, {0, 0, 0}},
                             FramingCase{
                                 "Raised", 5, {-1, 1, -0.75f}, {1, 2, -0.75f}, {0, 1.5f, 0}},
                             FramingCase{"Aside", 7, {0, 0, 0}, {2, 0, 0}, {1, 0, 0.75f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The hook is off the axis on purpose: an enabled camera would tilt towards it, so a rotation with
// |w| = 1, which is no rotation, shows that no aiming took place.
TEST(ArcBall, DisabledLevelLeavesTheCameraAtTenAndIgnoresDrags) {
  CameraLevel world;
  world.levelContainer->disableArcball = true;
  world.hookAt({0, 1, 0});
  world.prepare();
  world.startDrag();
  world.dragBy(30);
  world.endDrag();
  world.frames(5);

  expectNear(world.cameraTransform().position(), {0, 0, -10});
  EXPECT_NEAR(std::abs(world.cameraTransform().rotation().w), 1, 1e-6f);
}

// startDrag() alone already moves the pointer past the swipe threshold, so the same short drag
// must do nothing while disabled and must move the camera after the next Prepare().
TEST(ArcBall, DisableArcballStopsAPreparedCameraUntilTheNextPrepare) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  world.prepare();
  world.arcBall->DisableArcball();
  world.startDrag();
  world.endDrag();
  expectNear(world.cameraTransform().position(), {0, 0, -5});

  world.arcBall->Prepare();
  world.startDrag();
  world.endDrag();
  EXPECT_GT(std::abs(world.cameraTransform().position().x), 0.1f);
}

TEST(ArcBall, DragMovesTheSurfaceWithThePointerAndGlidesOutByAQuarterPerFrame) {
  CameraLevel world;
  world.hookAt({0, 0, -1.5f}, 4);
  world.prepare();
  // A fixed point in the world on the side facing the camera. When the camera orbits, its place on
  // the screen shifts, and it must shift the way the pointer went.
  const Vec3 front{0, 0, -1};
  const float before = world.screenPointOf(front).x;

  world.startDrag();
  EXPECT_GT(world.screenPointOf(front).x, before);

  world.dragBy(4);
  // Measuring starts after a first 4 pixel frame, which keeps the 20 pixel jump of startDrag() out
  // of the step that the glide is compared with.
  Vec3 last = world.cameraTransform().position();
  world.dragBy(4);
  float step = orbitAngle(last, world.cameraTransform().position());
  EXPECT_GT(step, 0);

  // The release frame already glides.
  for (int frame = 0; frame <= 5; ++frame) {
    last = world.cameraTransform().position();
    // endDrag() runs the release frame itself. A further frame() here would put two glide steps
    // into one measurement, and the ratio would be near 0.56 instead of 0.75.
    if (frame == 0)
      world.endDrag();
    else
      world.frame();
    const float next = orbitAngle(last, world.cameraTransform().position());
    EXPECT_NEAR(next / step, 0.75f, 0.005f) << "glide frame " << frame;
    // Each step is compared with the one before it, so the decay must be geometric: after these
    // six frames a step is about 0.18 of the drag's step.
    step = next;
  }
}

// Unlike the cases of Freeze below, a second finger ends the glide for good: lifting both fingers
// must not bring the rest of it back.
TEST(ArcBall, TwoFingersFreezeTheCameraAndEndTheGlide) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  world.prepare();
  world.startDrag();
  world.dragBy(10);
  world.endDrag();

  world.input.inject(platform::RawInputEvent::fingerDown());
  world.input.inject(platform::RawInputEvent::fingerDown());
  world.frame();
  const Vec3 frozen = world.cameraTransform().position();
  world.frames(5);
  expectNear(world.cameraTransform().position(), frozen, 1e-6f);

  world.input.inject(platform::RawInputEvent::fingerUp());
  world.input.inject(platform::RawInputEvent::fingerUp());
  world.frames(5);
  expectNear(world.cameraTransform().position(), frozen, 1e-6f);
}

// One way to hold the camera and the way to release it. These are plain function pointers, so the
// lambdas given for them can't capture and get the level as their argument.
struct FreezeCase {
  const char* name;
  void (*freeze)(CameraLevel&);
  void (*thaw)(CameraLevel&);
};

class Freeze : public ::testing::TestWithParam<FreezeCase> {};

// The glide must pause, not run on unseen. After ten held frames the next step is still 0.75 of
// the last one before the hold; had the decay gone on, it would be about 0.04.
TEST_P(Freeze, CameraHoldsItsGlideAndResumesIt) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  world.prepare();
  world.startDrag();
  world.dragBy(10);
  world.endDrag();
  Vec3 last = world.cameraTransform().position();
  world.frame();
  const float stepBefore = orbitAngle(last, world.cameraTransform().position());

  GetParam().freeze(world);
  // Read without a frame in between, so the hold has to work from the very next frame.
  const Vec3 frozen = world.cameraTransform().position();
  world.frames(10);
  expectNear(world.cameraTransform().position(), frozen, 1e-6f);

  GetParam().thaw(world);
  last = world.cameraTransform().position();
  world.frame();
  EXPECT_NEAR(orbitAngle(last, world.cameraTransform().position()) / stepBefore, 0.75f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Freeze,
    ::testing::Values(FreezeCase{"InputBlocked",
                                 [](CameraLevel& w) { w.controler->BlockInput(true); },
                                 [](CameraLevel& w) { w.controler->BlockInput(false); }},
                      FreezeCase{"TutorialHint", [](CameraLevel& w) { w.arcBall->TutorialTest(); },
                                 // As leaving the level does: the hint ends in its final state.
                                 [](CameraLevel& w) { w.tweens.complete("Tutorial"); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ArcBall, TutorialHintRocksTheLevelBackAndIgnoresTaps) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  world.prepare();
  const platform::Quat rest = world.container->transform().localRotation();
  const Vec3 camera = world.cameraTransform().position();
  world.arcBall->TutorialTest();

  world.seconds(2.1f);  // the first swing has ended
  // A dot product below 0.99 means a turn of more than about 16 degrees from rest.
  EXPECT_LT(std::abs(glm::dot(world.container->transform().localRotation(), rest)), 0.99f);
  world.startDrag();
  world.dragBy(40);
  world.endDrag();
  // The hint turns the container and not the camera, so the camera's position shows whether the
  // drag got through.
  expectNear(world.cameraTransform().position(), camera, 1e-6f);
  EXPECT_TRUE(world.arcBall->IsTutorial());

  // Together with the 2.1 s above this makes 5.15 s, just past the hint's end at 5.1 s.
  world.seconds(3.05f);
  EXPECT_FALSE(world.arcBall->IsTutorial());
  EXPECT_NEAR(std::abs(glm::dot(world.container->transform().localRotation(), rest)), 1, 1e-5f);
}

// While the hint rocks, the level's buttons show unlit (their presses are refused); then they
// light up with their own shared material again.
TEST(ArcBall, TutorialButtonsShowUnlitUntilTheHintEnds) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  platform::GameObject& button = world.button(buttonShape(content::ButtonKind::Starter), {0, 0, -1.5f});
  world.prepare();
  platform::MeshRenderer* look = button.find("Look")->getComponentInChildren<platform::MeshRenderer>();
  ASSERT_NE(look, nullptr);
  // The material itself is kept, not just its colour, so that the last check can tell the original
  // from a copy that looks the same.
  const auto shared = look->sharedMaterial();
  const platform::Color lit = shared->color();
  world.arcBall->TutorialTest();
  world.frame();
  // Read through the renderer again, because while the hint runs it shows a different material;
  // the shared one must not be darkened, as the next check confirms.
  const platform::Color unlit = look->sharedMaterial()->color();
  EXPECT_LT(unlit.r + unlit.g + unlit.b, 0.9f * (lit.r + lit.g + lit.b));
  EXPECT_EQ(shared->color().r, lit.r) << "the shared material stays as it was";

  world.seconds(5.2f);
  EXPECT_FALSE(world.arcBall->IsTutorial());
  EXPECT_EQ(look->sharedMaterial(), shared);
}

// The hint's exact path: at rest for 1.1 s, then with sine in-out easing to the rest angles plus
// (0, 38, 12) over 1 s, to minus that over 2 s, and back over 1 s; it ends at 5.1 s.
TEST(ArcBall, TutorialHintSwingsToItsTargetsOnItsTimes) {
  // With frames of 0.01 s each sample time falls on a whole frame.
  CameraLevel world;
  world.frameTime = 0.01f;
  world.hookAt({0, 0, -0.75f});
  world.prepare();
  const Vec3 rest = world.container->transform().localEulerAngles();
  const Vec3 swing{0, 38, 12};
  world.arcBall->TutorialTest();

  // One expected pose. At 3.1 s, for example, the hint is 1 s into the 2 s turn from share 1 to
  // share -1; that is half of the eased way, so the level passes close to its rest angles.
  struct Sample {
    float at;         // seconds after the hint began
    float from, to;   // the swing's shares at the ends of the current turn
    float eased;      // how far along that turn, eased
    float tolerance;  // degrees
  };
  // Each turn takes the shortest way; 0.146 is sine in-out a quarter of the way through.
  const Sample samples[] = {{1.0f, 0, 0, 0, 1e-3f},        {1.1f, 0, 0, 0, 1e-3f},
                            {1.35f, 0, 1, 0.1464f, 0.05f}, {2.1f, 0, 1, 1, 0.05f},
                            {3.1f, 1, -1, 0.5f, 0.05f},    {4.1f, 1, -1, 1, 0.05f},
                            {5.09f, -1, 0, 1, 0.05f}};
  // Like every tween, the hint starts at the first tween update after it was asked for.
  world.frame();
  // The clock starts after the frame above, so that frame doesn't count towards the sample times.
  float now = 0;
  for (const Sample& sample : samples) {
    // Rounded, since the float quotient can come out just below a whole number and a plain cast
    // would then drop a frame.
    world.frames(static_cast<int>(std::lround((sample.at - now) / world.frameTime)));
    now = sample.at;
    const platform::Quat expected =
        glm::slerp(platform::eulerToQuat(rest + swing * sample.from),
                   platform::eulerToQuat(rest + swing * sample.to), sample.eased);
    // Rounding can push the dot product of two equal rotations slightly above 1, where acos gives
    // NaN and the comparison below would fail.
    const float dot =
        std::min(1.f, std::abs(glm::dot(world.container->transform().localRotation(), expected)));
    // Twice the arc cosine of the dot product is the angle between the two rotations, here in
    // degrees.
    EXPECT_LT(glm::degrees(2 * std::acos(dot)), sample.tolerance) << "at " << sample.at;
    EXPECT_TRUE(world.arcBall->IsTutorial()) << "at " << sample.at;
  }
  // From 5.09 s to 5.11 s, across the end at 5.1 s.
  world.frames(2);
  EXPECT_FALSE(world.arcBall->IsTutorial());
}

TEST(ArcBall, ReaimWaitsForTheLastLiveTweenAndThenGlides) {
  CameraLevel world;
  world.hookAt({-2, 0, -0.75f});
  platform::GameObject& right = world.hookAt({2, 0, -0.75f});
  world.prepare();
  world.frames(40);  // the controller's unblock timer is over
  // The unblock timer is a tween too. If it were still live, the wait below would not depend on
  // the "Busy" timer alone.
  ASSERT_EQ(world.tweens.liveCount(), 0);
  expectNear(world.arcBall->lookAtPosition, {0, 0, 0});

  // With the right hook gone only the elements at x -2 count, so the new aim is (-2, 0, 0). The
  // request must not take effect while the 0.5 s timer lives: nothing has changed at 0.45 s.
  right.setActive(false);
  world.arcBall->ReadyForRecalculate(true);
  platform::GameObject& busy = world.main.createObject("Busy");
  world.tweens.timer(busy, 0.5f);
  world.seconds(0.45f);
  expectNear(world.arcBall->averagePosition, {0, 0, 0});
  expectNear(world.arcBall->lookAtPosition, {0, 0, 0});

  world.seconds(0.1f);
  const Vec3 aim{-2, 0, 0};
  expectNear(world.arcBall->averagePosition, aim);
  // The first frame without tweens moved the aim by 5 per second of the way, not all of it.
  const float covered = -world.arcBall->lookAtPosition.x / 2;
  // averagePosition takes the new aim at once, while lookAtPosition trails behind it. The share
  // covered of the 2 units must therefore be above zero but still small.
  EXPECT_GT(covered, 0);
  EXPECT_LT(covered, 0.25f);
  world.seconds(2);
  expectNear(world.arcBall->lookAtPosition, aim, 1e-3f);
}

// A player's frame times vary: the glide of the aim must still end, or every frame is drawn.
TEST(ArcBall, AimComesToRestWithFrameTimesThatVary) {
  CameraLevel world;
  world.hookAt({-2, 0, -0.75f});
  platform::GameObject& right = world.hookAt({2, 0, -0.75f});
  world.prepare();
  world.frames(40);
  right.setActive(false);
  world.arcBall->ReadyForRecalculate(true);
  const float frameTimes[] = {1.f / 60, 1.f / 57, 1.f / 63, 1.f / 45, 1.f / 61};
  // Runs the engine directly because world.frame() would use the fixed frame time. The 600 frames
  // make about 10 s, far longer than the glide needs.
  for (int i = 0; i < 600; ++i) world.engine.runFrame(frameTimes[i % 5]);
  // Compared exactly on purpose: an aim that only creeps closer would still move the camera each
  // frame, and the count of transform changes below would keep rising.
  EXPECT_EQ(world.arcBall->lookAtPosition, world.arcBall->averagePosition);
  const std::uint64_t changes = world.engine.transformChanges();
  for (int i = 0; i < 120; ++i) world.engine.runFrame(frameTimes[i % 5]);
  EXPECT_EQ(world.engine.transformChanges(), changes);
}

// Which sources of an aim the level has, and the aim expected from them right after prepare().
struct AimCase {
  const char* name;
  bool marker;
  bool hooks;
  Vec3 aim;
};

class Aim : public ::testing::TestWithParam<AimCase> {};

TEST_P(Aim, AimPointFollowsTheMarkerOrTheElementsAndSurvivesRemovals) {
  const AimCase& c = GetParam();
  CameraLevel world;
  platform::GameObject* removed = nullptr;
  if (c.hooks) {
    world.hookAt({0, 0, 0});
    removed = &world.hookAt({2, 0, 0});
  }
  platform::GameObject* marker = nullptr;
  if (c.marker) {
    marker = &world.level.createObject("Aim", world.container);
    marker->transform().setLocalPosition({0.5f, 1, 0});
    marker->addComponent<StaticArcball>();
  }
  world.prepare();
  // The aim is taken before prepare() turns the container, so the expected point is in the level's
  // unturned coordinates.
  expectNear(world.arcBall->averagePosition, c.aim);

  if (removed) removed->setActive(false);
  world.arcBall->ReadyForRecalculate(true);
  // Long enough for the unblock timer to end, since a recalculation waits until no tween is live.
  world.frames(60);
  if (marker) {
    // Wherever the level's turn has carried it.
    expectNear(world.arcBall->averagePosition, marker->transform().position());
  } else if (!c.hooks) {
    expectNear(world.arcBall->averagePosition, c.aim);
  }
}

// The two hooks alone give x 1, halfway between 0 and 2, and z 0.75, halfway between 0.5 and 1.0.
// A marker wins over them, and with neither the aim is the origin.
INSTANTIATE_TEST_SUITE_P(Cases, Aim,
                         ::testing::Values(AimCase{"Marker", true, true, {0.5f, 1, 0}},
                                           AimCase{"MarkerAlone", true, false, {0.5f, 1, 0}},
                                           AimCase{"NoElements", false, false, {0, 0, 0}},
                                           AimCase{"Elements", false, true, {1, 0, 0.75f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct ZoomCase {
  const char* name;
  std::vector<float> steps;  // one frame each
  float zoom;
};

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

// Wheel turns and pinches multiply the player's zoom, kept between the fitted view and three times
// closer; the camera's lens follows.
TEST_P(Zoom, StaysBetweenTheFittedViewAndThreeTimesCloser) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  world.prepare();
  // Lets the controller's unblock timer run out, so that the zoom input is accepted.
  world.seconds(0.6f);
  // The lens value of the fitted view is the base; the player's zoom is a factor on top of it.
  const float fitted = world.camera->zoom;
  for (float step : GetParam().steps) world.inject(platform::RawInputEvent::zoom(step));
  EXPECT_FLOAT_EQ(world.arcBall->PlayerZoom(), GetParam().zoom);
  EXPECT_NEAR(world.camera->zoom, fitted * GetParam().zoom, 1e-5f);
}

// The limits apply after every step, not once at the end. In "OutFromTheMost" 4 is cut to 3 and
// then halved to 1.5; cutting only the final product would give 2.
INSTANTIATE_TEST_SUITE_P(Steps, Zoom,
                         ::testing::Values(ZoomCase{"In", {1.5f}, 1.5f},
                                           ZoomCase{"InAndBack", {2, 0.5f}, 1},
                                           ZoomCase{"NoFurtherThanThree", {2, 2, 2}, 3},
                                           ZoomCase{"NoWiderThanFitted", {0.5f}, 1},
                                           ZoomCase{"OutFromTheMost", {4, 0.5f}, 1.5f}),
                         [](const auto& test) { return std::string(test.param.name); });

// The first view's pieces span 85 % of the screen's narrower side (no top bar here) in its middle,
// and again once the screen turns.
TEST(ArcBall, FirstViewFillsTheScreenAndFollowsItsTurn) {
  // The hook is placed off the middle, so the view is centred only if it follows the pieces and
  // not the origin.
  CameraLevel world;
  platform::GameObject& hook = world.hookAt({0.5f, 0.2f, -0.75f}, 4);
  world.prepare();
  for (const auto& [w, h] : {std::pair{1000, 600}, std::pair{600, 1000}}) {
    world.engine.screen().setSize(w, h);
    world.frame();
    // Starting with the bounds inside out lets the first corner set both of them.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const auto* renderer : hook.getComponentsInChildren<platform::MeshRenderer>()) {
      const Vec3 a = renderer->sharedMesh()->boundsMin(), b = renderer->sharedMesh()->boundsMax();
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the lower or upper bound for x, y and z:
        // corner 5 takes the upper x, the lower y and the upper z.
        const Vec3 p(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
        const Vec2 s(world.camera->worldToScreenPoint(renderer->transform().transformPoint(p)));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
      }
    }
    const float narrower = static_cast<float>(std::min(w, h));
    // The longer side of the pieces' screen box is what fills the view. With a narrower side of
    // 600 pixels, 85 % is 510, and the tolerance allows 6 pixels either way.
    EXPECT_NEAR(std::max(hi.x - lo.x, hi.y - lo.y) / narrower, kFirstViewFill, 0.01f) << w << "x" << h;
    EXPECT_NEAR((lo.x + hi.x) / 2, w / 2.f, 1) << w << "x" << h;
    EXPECT_NEAR((lo.y + hi.y) / 2, h / 2.f, 1) << w << "x" << h;
  }
}

TEST(ArcBall, PrepareWithoutALevelSaysSoAndLeavesTheCamera) {
  platform::log::setQuiet(true);
  platform::log::Capture log;
  // A plain TestWorld, because CameraLevel adds a LevelContainer in its constructor.
  TestWorld world(cameraOnly());
  world.engine.finishScene(world.level);
  world.arcBall->Prepare();
  world.frames(3);
  // Restored before the checks, since a failing ASSERT leaves the test at once and would keep the
  // log quiet for the tests after it.
  platform::log::setQuiet(false);

  // Exactly one line, so the message is not repeated in the three frames. It is an ASSERT because
  // the next check reads the first line.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no LevelContainer"), std::string::npos);
  expectNear(world.arcBall->transform().position(), {0, 0, -5});
}

}  // namespace
}  // namespace game::testing
