#include <cmath>
#include <string>
#include <vector>

#include "PhysicsFixture.hpp"
#include "platform/core/GameObject.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

struct ExpectedHit {
  std::string name;
  float distance;
};

struct RayCase {
  const char* label;
  LayerMask mask;
  float maxDistance;
  std::vector<ExpectedHit> hits;
};

class RaycastTest : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {
 protected:
  // Listed far to near, so a sorted answer cannot come from insertion order.
  void SetUp() override {
    sphere("far", {0, 0, 9}, 0.5f, 4);
    box("ignored", {0, 0, 6}, Vec3(1), kIgnoreRaycastLayer);
    box("trigger", {0, 0, 4}, Vec3(1), 7).setTrigger(true);
    box("near", {0, 0, 2}, Vec3(1), 0);
    box("aside", {3, 0, 4}, Vec3(1), 0);
  }
};

TEST_P(RaycastTest, ReturnsHitsNearestFirstWithPointsAndDistances) {
  const RayCase& c = GetParam();
  const Vec3 origin(0, 0, -1);
  // A direction that is not unit length still measures distance in world units.
  const auto hits = physics.raycastAll(origin, {0, 0, 3}, c.maxDistance, c.mask);
  ASSERT_EQ(hits.size(), c.hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(nameOf(hits[i].collider), c.hits[i].name) << i;
    EXPECT_NEAR(hits[i].distance, c.hits[i].distance, 1e-4f) << i;
    const Vec3 expected = origin + Vec3(0, 0, c.hits[i].distance);
    EXPECT_NEAR(glm::length(hits[i].point - expected), 0, 1e-4f) << i;
  }
}

constexpr float kEndless = PhysicsWorld::kInfinity;
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastTest,
    ::testing::Values(
        RayCase{"default mask skips the ignore-rays layer", kDefaultRaycastLayers, kEndless,
                {{"near", 2.5f}, {"trigger", 4.5f}, {"far", 9.5f}}},
        RayCase{"all layers", kAllLayers, kEndless,
                {{"near", 2.5f}, {"trigger", 4.5f}, {"ignored", 6.5f}, {"far", 9.5f}}},
        RayCase{"one layer", layerBit(4), kEndless, {{"far", 9.5f}}},
        RayCase{"two layers", layerBit(2) | layerBit(7), kEndless,
                {{"trigger", 4.5f}, {"ignored", 6.5f}}},
        RayCase{"length stops before the trigger", kAllLayers, 4.4f, {{"near", 2.5f}}},
        RayCase{"no layer", 0, kEndless, {}}),
    [](const auto& test) {
      std::string s = test.param.label;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST_F(RaycastTest, NearestHitAndMiss) {
  const auto nearest = physics.raycast({0, 0, -1}, {0, 0, 1});
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nameOf(nearest->collider), "near");
  EXPECT_FALSE(physics.raycast({0, 5, -1}, {0, 0, 1}));
  // Backwards: everything lies behind the ray.
  EXPECT_FALSE(physics.raycast({0, 0, -1}, {0, 0, -1}));
}

TEST_F(RaycastTest, SlantedRayHitsTheRotatedScaledFace) {
  // A unit box under a parent turned 45 degrees about y and scaled 2: its faces stand
  // diagonally, the nearest edge at sqrt(2) from its centre.
  GameObject& parent = object("parent", {10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 45, 0});
  parent.transform().setLocalScale(Vec3(2));
  box("turned", Vec3(0), Vec3(1), 0, &parent);
  const auto hit = physics.raycast({10, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(nameOf(hit->collider), "turned");
  // Edges are rounded by the 0.001 collision skin.
  EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.f), 1e-3f);
}

}  // namespace
