/*
 * Checks the camera's conversions between pixels, viewport fractions, world points and rays, and
 * how the main camera is chosen. The fixture sets a 1280 by 720 screen and one camera marked main,
 * left at its default pose unless a test moves it. Expected values come from plain trigonometry or
 * from converting a point there and back. A last test uses its own engine to try a tall screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Screen.hpp"

namespace platform {
namespace {

constexpr float kEps = 1e-4f;

void expectNear(const Vec3& a, const Vec3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.screen().setSize(1280, 720);
    GameObject& o = scene.createObject("Main Camera");
    camera = &o.addComponent<Camera>();
    camera->isMain = true;
    engine.finishScene(scene);
  }
  Transform& cameraTransform() { return camera->gameObject().transform(); }

  Engine engine;
  Scene& scene = engine.newScene("cameras");
  Camera* camera = nullptr;
};

TEST_F(CameraTest, CentrePixelRayRunsAlongForwardWhereverTheCameraLooks) {
  cameraTransform().setPosition({1, 2, -10});
  cameraTransform().lookAt({4, -1, 3});
  const Ray ray = camera->screenPointToRay({640, 360, 0});
  expectNear(ray.direction, cameraTransform().forward());
  // The ray starts 0.3 ahead of the camera rather than at its position. For the centre pixel that
  // offset lies exactly along forward.
  expectNear(ray.origin, cameraTransform().position() + cameraTransform().forward() * 0.3f);
}

struct CornerCase {
  Vec3 pixel;
  Vec2 sign;  // which way the ray leans, right/up
};

class CameraCornerTest : public CameraTest, public ::testing::WithParamInterface<CornerCase> {};

// The camera is unturned, so the leans can be read as world x and y with z = 1. For pixel (1280,
// 720) they are about 1.026 and 0.577 before normalizing. Pixel y grows upwards, so (0, 0) is the
// lower left corner.
TEST_P(CameraCornerTest, CornerRaysSpanTheFieldOfView) {
  // 60 degrees vertically at 16:9: the corners lean tan(30°) up and tan(30°)·16/9 across.
  const float t = std::tan(glm::radians(30.f));
  const CornerCase& c = GetParam();
  const Ray ray = camera->screenPointToRay(c.pixel);
  expectNear(ray.direction, normalized({c.sign.x * t * 16.f / 9.f, c.sign.y * t, 1}));
}

INSTANTIATE_TEST_SUITE_P(Corners, CameraCornerTest,
                         ::testing::Values(CornerCase{{0, 0, 0}, {-1, -1}},
                                           CornerCase{{1280, 0, 0}, {1, -1}},
                                           CornerCase{{0, 720, 0}, {-1, 1}},
                                           CornerCase{{1280, 720, 0}, {1, 1}}));

// The z of a screen point carries the depth, without which the way back to the world would be
// ambiguous. The chosen points lie in front of the camera, as the ray check needs: for one behind
// it, the direction to the point would oppose the ray.
TEST_F(CameraTest, WorldPointsRoundTripThroughScreenPoints) {
  cameraTransform().setPosition({0, 0, -5});
  cameraTransform().setEulerAngles({10, 30, 0});
  for (const Vec3 world : {Vec3(0), Vec3(0.5f, -0.7f, 1), Vec3(-2, 1, 3)}) {
    const Vec3 screen = camera->worldToScreenPoint(world);
    expectNear(camera->screenToWorldPoint(screen), world, 1e-3f);
    const Ray ray = camera->screenPointToRay(screen);
    // The ray's origin is not the camera's position but lies on the same line of sight, so the
    // direction from it to the point is still the ray's own.
    expectNear(normalized(world - ray.origin), ray.direction, 1e-3f);
  }
}

TEST_F(CameraTest, ScreenRightIsWorldPlusXForAnUnturnedCamera) {
  const Vec3 right = camera->worldToScreenPoint({1, 0, 5});
  const Vec3 up = camera->worldToScreenPoint({0, 1, 5});
  EXPECT_GT(right.x, 640);
  EXPECT_NEAR(right.y, 360, kEps);
  EXPECT_GT(up.y, 360);
  // The depth is in world units along the camera's forward axis, not the straight distance, which
  // would be sqrt(26) here.
  EXPECT_NEAR(up.z, 5, kEps);
}

struct ViewportCase {
  Rect viewport;
  Vec3 screen;
  Vec3 viewportPoint;
};

class CameraViewportTest : public CameraTest, public ::testing::WithParamInterface<ViewportCase> {};

// Points outside the full-screen case are measured from the viewport's own corner, as fractions of
// its size; z passes through unchanged.
TEST_P(CameraViewportTest, ScreenAndViewportPointsConvertBothWays) {
  const ViewportCase& c = GetParam();
  camera->viewport = c.viewport;
  expectNear(camera->screenToViewportPoint(c.screen), c.viewportPoint);
  expectNear(camera->viewportToScreenPoint(c.viewportPoint), c.screen);
}

// With the viewport on the right half, pixel x = 960 is 320 past its left edge at 640, out of a
// width of 640, which gives 0.5. With the upper right quarter, pixel (640, 360) is its corner and
// gives (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Rects, CameraViewportTest,
    ::testing::Values(ViewportCase{{0, 0, 1, 1}, {0, 0, 2}, {0, 0, 2}},
                      ViewportCase{{0, 0, 1, 1}, {640, 180, 0}, {0.5f, 0.25f, 0}},
                      ViewportCase{{0, 0, 1, 1}, {1280, 720, 1}, {1, 1, 1}},
                      ViewportCase{{0.5f, 0, 0.5f, 1}, {960, 360, 0}, {0.5f, 0.5f, 0}},
                      ViewportCase{{0.5f, 0.5f, 0.5f, 0.5f}, {640, 360, 0}, {0, 0, 0}}));

// "Plain" is created before "Second" but not marked, so creation order alone cannot pick it. No
// frame runs between the steps, so each change must count at once.
TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraMarkedMain) {
  Scene& other = engine.newScene("other");
  Camera& plain = other.createObject("Plain").addComponent<Camera>();
  Camera& second = other.createObject("Second").addComponent<Camera>();
  second.isMain = true;
  engine.finishScene(other);
  EXPECT_EQ(Camera::main(engine), camera);

  camera->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(engine), &second);
  second.setEnabled(false);
  // An active, enabled camera remains, but without the mark it is no fallback, and the answer is
  // null.
  EXPECT_EQ(Camera::main(engine), nullptr);
  plain.isMain = true;
  EXPECT_EQ(Camera::main(engine), &plain);
}

// With the fit on, a tall screen applies the 60 degrees across its width instead of its height. At
// 540 by 960 the vertical angle then opens to 2 * atan(tan(30°) * 960 / 540), about 91.5 degrees.
TEST(CameraFit, ATallScreenKeepsTheHorizontalViewOfAWideOne) {
  Engine engine;
  Scene& scene = engine.newScene("s");
  auto& camera = scene.createObject("camera").addComponent<Camera>();
  camera.fieldOfView = 60;
  engine.screen().setSize(1280, 720);
  camera.fitWidthWhenTall = true;
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(), 60);  // wide: untouched
  engine.screen().setSize(540, 960);
  camera.fitWidthWhenTall = false;
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(), 60);
  camera.fitWidthWhenTall = true;
  // The ray through the right edge's middle leaves at 30 degrees, as the top edge's did.
  const Ray right = camera.screenPointToRay({540, 480, 0});
  // Taking atan2 of x and z gives the angle off forward in the horizontal plane, which is half the
  // horizontal view.
  EXPECT_NEAR(glm::degrees(std::atan2(right.direction.x, right.direction.z)), 30.f, 0.01f);
}

}  // namespace
}  // namespace platform
