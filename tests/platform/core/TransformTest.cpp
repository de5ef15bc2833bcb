/*
 * Pins the conventions of the maths helpers and of the transform tree: rotation order, left-handed
 * axes, angle range, and how parents act on children. Most cases use quarter turns and simple
 * scales, so the expected vectors can be worked out by hand. The tree tests change a parent or the
 * parenting, then read the child's world values.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"

using namespace platform;

namespace {
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerAppliesZThenXThenY) {
  // A point on +x turned 90 about z goes to +y; then 90 about x takes +y to +z; then 90 about
  // y takes +z to +x. Any other order ends elsewhere.
  const Quat q = eulerToQuat({90, 90, 90});
  expectNear(q * Vec3(1, 0, 0), {1, 0, 0});
  // The turn about z takes +y to -x, the one about x leaves it there, and the one about y takes -x
  // to +z.
  expectNear(q * Vec3(0, 1, 0), {0, 0, 1});
}

// Different angles can describe the same turn, so the rotations are compared and not the angles. A
// quaternion and its negative are the same rotation, hence the absolute value of the dot product.
// The angles that come back must lie from 0 up to but not including 360.
TEST(Math, EulerRoundTrips) {
  const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 0, 315}};
  for (const Vec3& e : cases) {
    const Vec3 back = quatToEuler(eulerToQuat(e));
    const Quat a = eulerToQuat(e), b = eulerToQuat(back);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.f);
      EXPECT_LT(back[i], 360.f);
    }
  }
}

TEST(Math, LookRotationBuildsLeftHandedBasis) {
  const Quat q = lookRotation({1, 0, 0}, {0, 1, 0});
  expectNear(q * kForward(), {1, 0, 0});
  expectNear(q * kUp(), {0, 1, 0});
  expectNear(q * kRight(), {0, 0, -1});  // x = up x z
  // Forward along up still gives a rotation.
  const Quat v = lookRotation({0, 1, 0}, {0, 1, 0});
  expectNear(v * kForward(), {0, 1, 0});
}

TEST(Math, TinyVectorsNormaliseToZero) {
  EXPECT_EQ(normalized(Vec3(0.00001f, 0, 0)), Vec3(0));
  expectNear(normalized(Vec3(0.00002f, 0, 0)), {1, 0, 0});
}

TEST(Transform, PointsPassThroughScaledRotatedParents) {
  Engine engine;
  Scene& scene = engine.newScene("s");
  GameObject& parent = scene.createObject("parent");
  GameObject& child = scene.createObject("child", &parent);
  parent.transform().setLocalPosition({1, 2, 3});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 0, 1});

  expectNear(child.transform().position(), {3, 2, 3});  // +z turned to +x, doubled
  expectNear(child.transform().forward(), {1, 0, 0});
  expectNear(child.transform().right(), {0, 0, -1});
  // The inverse undoes position, rotation and scale, and so gives back the child's local position.
  expectNear(parent.transform().inverseTransformPoint({3, 2, 3}), {0, 0, 1});

  child.transform().setPosition({1, 2, 5});
  // The offset from the parent is (0, 0, 2). Undoing the turn makes it (-2, 0, 0), and undoing the
  // scale of 2 makes it (-1, 0, 0).
  expectNear(child.transform().localPosition(), {-1, 0, 0});

  // Reparenting keeps the world placement.
  child.setParent(nullptr);
  expectNear(child.transform().position(), {1, 2, 5});
  // With no parent left to supply it, the scale of 2 must have moved into the child's own.
  expectNear(child.transform().lossyScale(), {2, 2, 2});
}

TEST(Transform, WorldMatrixFollowsEveryChangeAboveIt) {
  Engine engine;
  Scene& scene = engine.newScene("s");
  GameObject& parent = scene.createObject("parent");
  GameObject& other = scene.createObject("other");
  GameObject& child = scene.createObject("child", &parent);
  child.transform().setLocalPosition({0, 0, 1});
  other.transform().setLocalPosition({5, 0, 0});
  // The fourth column of the matrix is the child's world origin. It is read after each change, so
  // a matrix kept from the read before would give the old place.
  auto origin = [&] { return Vec3(child.transform().localToWorldMatrix()[3]); };
  expectNear(origin(), {0, 0, 1});

  parent.transform().setLocalPosition({1, 0, 0});
  expectNear(origin(), {1, 0, 1});
  parent.transform().setLocalScale({2, 2, 2});
  expectNear(origin(), {1, 0, 2});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and then moved by 1 along x.
  expectNear(origin(), {3, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  expectNear(child.transform().lossyScale(), {2, 2, 2});

  // Reparenting without keeping the world placement moves the child with nothing set.
  child.setParent(&other, false);
  // The local position stays (0, 0, 1) and is now added to the new parent's (5, 0, 0).
  expectNear(origin(), {5, 0, 1});
  expectNear(child.transform().forward(), {0, 0, 1});
  expectNear(child.transform().lossyScale(), {1, 1, 1});
  child.setParent(nullptr, false);
  expectNear(origin(), {0, 0, 1});
}

TEST(Transform, RotateInLocalAndWorldSpace) {
  Engine engine;
  Scene& scene = engine.newScene("s");
  GameObject& o = scene.createObject("o");
  o.transform().setLocalEulerAngles({0, 90, 0});
  o.transform().rotate(kForward(), 90);  // about its own forward (world +x)
  expectNear(o.transform().up(), {0, 0, 1});
  // Set back to the same start, so that both calls turn the same pose and differ only in the space
  // of the axis.
  o.transform().setLocalEulerAngles({0, 90, 0});
  o.transform().rotate(kForward(), 90, /*worldSpace=*/true);  // about world +z
  expectNear(o.transform().forward(), {0, 1, 0});
}
