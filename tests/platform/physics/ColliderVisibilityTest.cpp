/*
 * Checks that ray and box queries follow a collider's changes at once, with no frame run between
 * the change and the query. A helper asks both kinds of query about one point and expects them to
 * agree, while the tests move, resize, hide and show a box. The ways of hiding are a table of
 * paired actions run through one parameterized test. A separate test does run a frame, after a
 * destroy.
 */
#include <functional>
#include <string>

#include "PhysicsFixture.hpp"
#include "platform/core/GameObject.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

class ColliderVisibilityTest : public PhysicsFixture {
 protected:
  // Starts 5 units before the point on z and searches the whole hit list, so a collider in front
  // cannot mask the named one.
  bool rayFinds(const std::string& name, const Vec3& at) {
    for (const RayHit& h : physics.raycastAll(at - Vec3(0, 0, 5), {0, 0, 1}))
      if (nameOf(h.collider) == name) return true;
    return false;
  }
  bool boxFinds(const std::string& name, const Vec3& at) {
    for (Collider* c : physics.overlapBox(at, Vec3(0.05f)))
      if (nameOf(c) == name) return true;
    return false;
  }
  bool seen(const std::string& name, const Vec3& at) {
    const bool byRay = rayFinds(name, at);
    // A disagreement fails the test without stopping it, and the caller then gets the ray's
    // answer.
    EXPECT_EQ(byRay, boxFinds(name, at)) << name;
    return byRay;
  }
};

TEST_F(ColliderVisibilityTest, QueriesSeeMovesAndResizesWithoutAFrame) {
  GameObject& parent = object("parent", Vec3(0));
  BoxCollider& target = box("target", Vec3(0), Vec3(1), 0, &parent);
  EXPECT_TRUE(seen("target", Vec3(0)));

  parent.transform().setPosition({5, 0, 0});
  EXPECT_FALSE(seen("target", Vec3(0)));
  EXPECT_TRUE(seen("target", {5, 0, 0}));

  // The unit box grows to 4 wide around x = 5, from 3 to 7, so 6.9 is just inside.
  parent.transform().setLocalScale(Vec3(4));
  EXPECT_TRUE(seen("target", {6.9f, 0, 0}));

  // The parent's scale still applies: 0.1 * 4 = 0.4 wide, so the box now ends at x = 5.2.
  target.setSize(Vec3(0.1f));
  EXPECT_FALSE(seen("target", {6.9f, 0, 0}));

  // The centre is in local units as well: 0.25 * 4 moves the box 1 unit, to x = 6.
  target.setCenter({0.25f, 0, 0});
  EXPECT_TRUE(seen("target", {6, 0, 0}));
}

struct HideCase {
  const char* label;
  std::function<void(Collider&)> hide;
  std::function<void(Collider&)> show;  // null: gone for good
};

class ColliderHidingTest : public ColliderVisibilityTest,
                           public ::testing::WithParamInterface<HideCase> {};

TEST_P(ColliderHidingTest, HiddenColliderIsInvisibleUntilShown) {
  GameObject& parent = object("parent", {1, 2, 3});
  Collider& target = box("target", Vec3(0), Vec3(1), 0, &parent);
  ASSERT_TRUE(seen("target", {1, 2, 3}));
  GetParam().hide(target);
  EXPECT_FALSE(seen("target", {1, 2, 3}));
  if (!GetParam().show) return;
  GetParam().show(target);
  EXPECT_TRUE(seen("target", {1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ColliderHidingTest,
    ::testing::Values(
        HideCase{"disabled", [](Collider& c) { c.setEnabled(false); },
                 [](Collider& c) { c.setEnabled(true); }},
        HideCase{"object_inactive", [](Collider& c) { c.gameObject().setActive(false); },
                 [](Collider& c) { c.gameObject().setActive(true); }},
        HideCase{"parent_inactive", [](Collider& c) { c.gameObject().parent()->setActive(false); },
                 [](Collider& c) { c.gameObject().parent()->setActive(true); }},
        HideCase{"destroyed", [](Collider& c) { c.gameObject().destroy(); }, nullptr}),
    [](const auto& test) { return std::string(test.param.label); });

// The ray's line crosses both boxes, so a leftover "doomed" would show up as a second hit.
TEST_F(ColliderVisibilityTest, DestroyedColliderLeavesTheWorldAtTheEndOfTheFrame) {
  GameObject& doomed = box("doomed", Vec3(0)).gameObject();
  box("kept", {0, 0, 2});
  doomed.destroy();
  engine.runFrame(1.f / 60);
  const auto hits = physics.raycastAll({0, 0, -5}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(nameOf(hits[0].collider), "kept");
}

TEST_F(ColliderVisibilityTest, ColliderMadeOnAnInactiveObjectJoinsWhenActivated) {
  GameObject& o = object("late", Vec3(0));
  o.setActive(false);
  o.addComponent<SphereCollider>();
  EXPECT_FALSE(rayFinds("late", Vec3(0)));
  o.setActive(true);
  EXPECT_TRUE(rayFinds("late", Vec3(0)));
}

}  // namespace
