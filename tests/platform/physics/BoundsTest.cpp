/*
 * Checks axis-aligned boxes in two ways: the closest point and containment on a fixed box, and the
 * world boxes that colliders report once parents have moved, turned and scaled them.
 */
#include <cmath>

#include "PhysicsFixture.hpp"
#include "platform/core/GameObject.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

// Measures the distance between the points, so errors on the three axes count together.
void expectNear(const Vec3& a, const Vec3& b) { EXPECT_NEAR(glm::length(a - b), 0, 1e-5f); }

struct ClosestCase {
  Vec3 point;
  Vec3 closest;
  bool inside;
};

class BoundsClosestPointTest : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(BoundsClosestPointTest, ClampsToTheBox) {
  const Bounds b = Bounds::fromMinMax({-1, 0, 2}, {1, 4, 3});
  expectNear(b.closestPoint(GetParam().point), GetParam().closest);
  EXPECT_EQ(b.contains(GetParam().point), GetParam().inside);
}

// Each coordinate is clamped on its own, so (-3, -3, 9) goes to the corner (-1, 0, 3). The second
// case lies exactly on a corner and counts as inside.
INSTANTIATE_TEST_SUITE_P(Points, BoundsClosestPointTest,
                         ::testing::Values(ClosestCase{{0, 1, 2.5f}, {0, 1, 2.5f}, true},
                                           ClosestCase{{1, 4, 3}, {1, 4, 3}, true},
                                           ClosestCase{{5, 1, 2.5f}, {1, 1, 2.5f}, false},
                                           ClosestCase{{-3, -3, 9}, {-1, 0, 3}, false},
                                           ClosestCase{{0.5f, 9, 0}, {0.5f, 4, 2}, false}));

class ColliderBoundsTest : public PhysicsFixture {};

TEST_F(ColliderBoundsTest, WorldBoxOfTurnedScaledAndOffsetShapes) {
  GameObject& parent = object("parent", {1, 2, 3});
  parent.transform().setLocalScale(Vec3(2));
  parent.transform().setLocalEulerAngles({0, 45, 0});
  BoxCollider& b = box("box", Vec3(0), {1, 4, 1}, 0, &parent);
  b.setCenter({0, 0.5f, 0});
  const Bounds turned = b.bounds();
  // The centre offset of 0.5 is doubled by the parent's scale, which lifts y from 2 to 3.
  expectNear(turned.centre, {1, 3, 3});
  // The half sizes 0.5, 2, 0.5 double to 1, 4, 1. Turned by 45 degrees, the square base reaches
  // out to its corners, the square root of 2 away.
  expectNear(turned.extents, {std::sqrt(2.f), 4, std::sqrt(2.f)});

  SphereCollider& s = sphere("ball", {0, 0, 0}, 0.5f);
  s.transform().setLocalScale({1, 3, 2});
  // A sphere stays round under uneven scale and takes the largest factor: 0.5 * 3 = 1.5 on each
  // axis.
  expectNear(s.bounds().extents, Vec3(1.5f));
}

}  // namespace
