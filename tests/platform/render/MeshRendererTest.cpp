/*
 * Checks the world bounds a MeshRenderer reports and when it counts as visible. The renderer sits
 * on a child object, so the parent's transform and active state have to reach it through the
 * hierarchy.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {
namespace {

// Allows for rounding, since the rotated bounds need not come out exact.
void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class MeshRendererTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.newScene("bounds");
  GameObject& parent = scene.createObject("Parent");
  GameObject& child = scene.createObject("Child", &parent);
  MeshRenderer& renderer = child.addComponent<MeshRenderer>();
};

// Half the box is (1, 0.5, 2); the quarter turn makes it (2, 0.5, 1) and the parent's scale (4, 1,
// 2). The child's offset of 1 in y is doubled as well, so the centre is (10, 2, 0). The box then
// starts at x 6 and y 1 and spans z 0, which gives the closest point to the origin.
TEST_F(MeshRendererTest, BoundsFollowTheWholeTransformChain) {
  renderer.setSharedMesh(Mesh::box({2, 1, 4}));
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 1, 0});
  child.transform().setLocalEulerAngles({0, 90, 0});  // the box's length now lies along x
  const Bounds b = renderer.bounds();
  expectNear(b.centre, {10, 2, 0});
  expectNear(b.extents, {4, 1, 2});
  expectNear(b.closestPoint({0, 0, 0}), {6, 1, 0});
}

TEST_F(MeshRendererTest, BoundsWithoutAMeshSitAtTheObject) {
  child.transform().setPosition({1, 2, 3});
  const Bounds b = renderer.bounds();
  expectNear(b.centre, {1, 2, 3});
  expectNear(b.extents, Vec3(0));
}

TEST_F(MeshRendererTest, VisibleOnlyWhenActiveEnabledAndComplete) {
  EXPECT_FALSE(renderer.isVisible());
  renderer.setSharedMesh(Mesh::quad());
  renderer.setSharedMaterial(std::make_shared<Material>("m", Color{1, 1, 1, 1}));
  engine.finishScene(scene);
  EXPECT_TRUE(renderer.isVisible());
  renderer.setEnabled(false);
  EXPECT_FALSE(renderer.isVisible());
  // Enabled again, so that the inactive parent alone accounts for the last result.
  renderer.setEnabled(true);
  parent.setActive(false);
  EXPECT_FALSE(renderer.isVisible());
}

}  // namespace
}  // namespace platform
