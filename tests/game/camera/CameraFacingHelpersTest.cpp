/*
 * Checks three components that tie an object's rotation to the camera or the world: one copies the
 * camera's rotation while it orbits, one spins or turns a prop over time, and one logs a facing
 * value. Each test builds a CameraLevel, adds the component, then prepares or finishes the scene
 * before it runs frames and compares rotations.
 */
#include <gtest/gtest.h>

#include "game/camera/LookAtCamera.hpp"
#include "game/camera/TrailerRot.hpp"
#include "game/camera/rotHelp.hpp"
#include "platform/core/Log.hpp"
#include "tests/game/camera/CameraLevel.hpp"

namespace game::testing {
namespace {

// Gives 1 for equal rotations of unit quaternions. The absolute value matters because q and -q
// describe the same rotation, so a plain dot could give -1 for a match.
float sameRotation(const platform::Quat& a, const platform::Quat& b) {
  return std::abs(glm::dot(a, b));
}

TEST(LookAtCamera, MarkersOfThePreparedLevelKeepTheCameraRotationWhileOrbiting) {
  CameraLevel world;
  world.hookAt({0, 0, -0.75f});
  platform::GameObject& face = world.level.createObject("Face", world.container);
  face.transform().setLocalScale({3, 3, 3});
  face.addComponent<LookAtCamera>();
  world.prepare();

  world.startDrag();
  world.dragBy(15);
  world.endDrag();
  world.frames(3);

  const platform::Quat camera = world.cameraTransform().rotation();
  EXPECT_GT(sameRotation(camera, platform::Quat(1, 0, 0, 0)), 0);
  EXPECT_NEAR(sameRotation(face.transform().rotation(), camera), 1, 1e-5f);
  // The marker was given a scale of 3 above, so 1 shows that its scale was reset.
  EXPECT_EQ(face.transform().localScale(), platform::Vec3(1));

  // Made after the level was prepared: not one of the camera's markers.
  platform::GameObject& late = world.level.createObject("Late", world.container);
  late.addComponent<LookAtCamera>();
  const platform::Quat lateStart = late.transform().rotation();
  world.startDrag();
  world.endDrag();
  EXPECT_NEAR(sameRotation(late.transform().rotation(), lateStart), 1, 1e-6f);
}

TEST(TrailerRot, SpinsAboutTheWorldVerticalOnceEveryTwentyTwoSeconds) {
  CameraLevel world;
  platform::GameObject& prop = world.level.createObject("Prop");
  prop.transform().setRotation(platform::eulerToQuat({20, 0, 0}));
  prop.addComponent<TrailerRot>();
  world.engine.finishScene(world.level);

  world.seconds(5.5f);  // a quarter turn
  // The spin multiplies from the left, which turns the prop about the world's vertical and keeps
  // its 20 degree tilt. On the right it would turn about the prop's own tilted axis.
  const platform::Quat expected =
      platform::angleAxis(90, platform::kUp()) * platform::eulerToQuat({20, 0, 0});
  EXPECT_NEAR(sameRotation(prop.transform().rotation(), expected), 1, 1e-3f);
}

TEST(TrailerRot, TrailerRotateTurnsTheEulerAnglesLiterally) {
  CameraLevel world;
  platform::GameObject& prop = world.level.createObject("Prop");
  auto& trailer = prop.addComponent<TrailerRot>();
  trailer.videoTrailerRot = {0, 0, 360};
  trailer.TrailerRotTime = 2;
  trailer.setEnabled(false);  // no endless spin on top of the turn
  world.engine.finishScene(world.level);
  // 360 degrees in 2 s is 180 per second: 90 after 0.5 s and 270 after 1.5 s.
  trailer.TrailerRotate();

  // A shortest-path turn to 360 would not move at all.
  world.seconds(0.5f);
  EXPECT_NEAR(prop.transform().localEulerAngles().z, 90, 4);  // a frame is 3 degrees
  world.seconds(1);
  EXPECT_NEAR(prop.transform().localEulerAngles().z, 270, 4);
}

TEST(rotHelp, LogsHowFarItsObjectFacesTheCamera) {
  platform::log::setQuiet(true);
  platform::log::Capture log;
  CameraLevel world;
  platform::GameObject& probe = world.level.createObject("Probe");
  probe.transform().setRotation(platform::eulerToQuat({0, 180, 0}));
  probe.addComponent<rotHelp>();
  world.engine.finishScene(world.level);
  world.frames(2);
  // Switched back before the assertions, because a failing ASSERT leaves the test at once and
  // quiet mode would stay on for later tests.
  platform::log::setQuiet(false);

  ASSERT_FALSE(log.lines().empty());
  EXPECT_NEAR(std::stof(log.lines().back()), -1, 1e-5f);
}

}  // namespace
}  // namespace game::testing
