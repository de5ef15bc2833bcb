#include <cmath>

#include "PhysicsFixture.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Mesh.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

class MeshColliderTest : public PhysicsFixture {
 protected:
  // The corner tetrahedron x, y, z >= 0, x + y + z <= 1, given with an interior point and
  // repeated corners that the hull must ignore.
  MeshCollider& tetrahedron(const Vec3& position) {
    auto& c = object("tetra", position).addComponent<MeshCollider>();
    c.setPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.1f, 0.1f, 0.1f}, {1, 0, 0}});
    return c;
  }
  bool probeFinds(const Vec3& at) { return !physics.overlapBox(at, Vec3(0.05f)).empty(); }
};

TEST_F(MeshColliderTest, ConvexHullAnswersRaysAndBoxes) {
  tetrahedron(Vec3(0));
  // Along the diagonal the slanted face is 1/sqrt(3) from the origin.
  const auto hit = physics.raycast(Vec3(1), -Vec3(1));
  ASSERT_TRUE(hit);
  // A hull's faces are exact to well within the 0.001 collision skin.
  EXPECT_NEAR(hit->distance, std::sqrt(3.f) - 1 / std::sqrt(3.f), 5e-4f);
  EXPECT_NEAR(glm::length(hit->point - Vec3(1.f / 3)), 0, 5e-4f);

  // Inside the bounding box but beyond the slanted face, a box would overlap; the hull does not.
  EXPECT_FALSE(probeFinds(Vec3(0.45f)));
  EXPECT_TRUE(probeFinds(Vec3(0.25f)));
  EXPECT_EQ(physics.raycastAll({0.6f, 0.6f, -1}, {0, 0, 1}).size(), 0u);
}

TEST_F(MeshColliderTest, FollowsTheObjectsScaleAndRotation) {
  MeshCollider& c = tetrahedron({5, 0, 0});
  c.transform().setLocalScale({2, 1, 1});
  c.transform().setLocalEulerAngles({0, 0, 90});  // local x now points along world y
  EXPECT_TRUE(probeFinds({5, 1.9f, 0.02f}));
  EXPECT_FALSE(probeFinds({6.5f, 0, 0.02f}));
  const Bounds b = c.bounds();
  EXPECT_NEAR(glm::length(b.min() - Vec3(4, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(b.max() - Vec3(5, 2, 1)), 0, 1e-5f);
}

TEST_F(MeshColliderTest, MeshBoxMatchesABoxCollider) {
  auto& c = object("meshbox", Vec3(0)).addComponent<MeshCollider>();
  c.setMesh(*Mesh::box(Vec3(1, 2, 1)));
  EXPECT_EQ(c.points().size(), 8u);
  const auto hit = physics.raycast({0, -5, 0}, {0, 1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4, 1e-4f);
}

}  // namespace
