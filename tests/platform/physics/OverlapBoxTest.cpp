/*
 * Checks which colliders a box-shaped probe reports, with gaps and overlaps of about 0.01 so that
 * a small error in placing or sizing either box changes the answer. The parameterized test builds
 * the same world-space face through different parent scales and rotations. The other tests cover
 * several shapes on different layers and a probe that is itself rotated.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.hpp"
#include "platform/core/GameObject.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

constexpr float kProbe = 0.05f;  // the half-size the game's contact points use

// A target whose world box is [-0.5, 0.5] on x however it is built, probed beside its +x face.
struct ProbeCase {
  const char* label;
  Vec3 parentScale;
  Vec3 parentEuler;
  Vec3 size;        // of the box under that parent
  float probeX;     // centre of the probe
  bool expected;
};

class OverlapBoxTest : public PhysicsFixture, public ::testing::WithParamInterface<ProbeCase> {};

// The probe sits off the box's centre on y and z but well within its sides there, so only the
// distance along x decides the result.
TEST_P(OverlapBoxTest, SmallProbeAtTheFace) {
  const ProbeCase& c = GetParam();
  GameObject& parent = object("parent", Vec3(0), 0);
  parent.transform().setLocalScale(c.parentScale);
  parent.transform().setLocalEulerAngles(c.parentEuler);
  box("target", Vec3(0), c.size, 6, &parent);
  const auto found = physics.overlapBox({c.probeX, 0.2f, 0.1f}, Vec3(kProbe), Quat(1, 0, 0, 0),
                                        layerBit(6));
  EXPECT_EQ(found.size(), c.expected ? 1u : 0u);
}

// At 0.54 the probe's near side is at 0.49, which is 0.01 inside the face at 0.5; at 0.56 it is at
// 0.51 and misses.
constexpr float kOverlapping = 0.5f + kProbe - 0.01f;
constexpr float kApart = 0.5f + kProbe + 0.01f;
// Each size makes up for its parent: 0.5 * 2 gives a width of 1 on x, and in the rotated and
// scaled cases local z gives 2 * 0.5 = 1. The size of 3 on local x ends up along world z; if the
// rotation were ignored, the box would reach x = 1.5 and the gap cases would fail.
INSTANTIATE_TEST_SUITE_P(
    Faces, OverlapBoxTest,
    ::testing::Values(
        ProbeCase{"plain_overlap", Vec3(1), Vec3(0), Vec3(1), kOverlapping, true},
        ProbeCase{"plain_gap", Vec3(1), Vec3(0), Vec3(1), kApart, false},
        ProbeCase{"scaled_parent_overlap", Vec3(2, 4, 4), Vec3(0), Vec3(0.5f, 0.25f, 0.25f),
                  kOverlapping, true},
        ProbeCase{"scaled_parent_gap", Vec3(2, 4, 4), Vec3(0), Vec3(0.5f, 0.25f, 0.25f), kApart,
                  false},
        // Turned 90 degrees about y, the box's local z lies along world x.
        ProbeCase{"rotated_parent_overlap", Vec3(1), Vec3(0, 90, 0), Vec3(3, 1, 1), kOverlapping,
                  true},
        ProbeCase{"rotated_parent_gap", Vec3(1), Vec3(0, 90, 0), Vec3(3, 1, 1), kApart, false},
        ProbeCase{"rotated_scaled_overlap", Vec3(1, 1, 0.5f), Vec3(0, 90, 0), Vec3(3, 1, 2),
                  kOverlapping, true},
        ProbeCase{"rotated_scaled_gap", Vec3(1, 1, 0.5f), Vec3(0, 90, 0), Vec3(3, 1, 2), kApart,
                  false}),
    [](const auto& test) { return std::string(test.param.label); });

// The near shapes each reach to 0.04 from the origin and the probe to 0.05, so all three overlap
// it by 0.01.
TEST_F(OverlapBoxTest, ProbeTouchingSeveralShapesListsEachOnceOnItsLayers) {
  box("left", {-0.54f, 0, 0}, Vec3(1), 6);
  box("right", {0.54f, 0, 0}, Vec3(1), 10);
  sphere("ball", {0, 0.54f, 0}, 0.5f, 12);
  box("far", {3, 0, 0}, Vec3(1), 6);

  auto names = [&](LayerMask mask) {
    std::vector<std::string> out;
    for (Collider* c : physics.overlapBox(Vec3(0), Vec3(kProbe), Quat(1, 0, 0, 0), mask))
      out.push_back(nameOf(c));
    // Sorting makes the comparison independent of query order but keeps duplicates, so a collider
    // listed twice would still fail.
    std::sort(out.begin(), out.end());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(kAllLayers), (V{"ball", "left", "right"}));
  EXPECT_EQ(names(layerBit(6)), (V{"left"}));
  EXPECT_EQ(names(layerBit(10) | layerBit(12)), (V{"ball", "right"}));
}

TEST_F(OverlapBoxTest, RotatedProbeReachesFurtherAlongItsDiagonal) {
  box("target", {0.5f + 0.06f, 0, 0}, Vec3(1), 0);
  // Axis-aligned, the probe stops 0.01 short; turned 45 degrees about z its corner reaches out.
  EXPECT_TRUE(physics.overlapBox(Vec3(0), Vec3(kProbe)).empty());
  // Turned, the probe reaches 0.05 * sqrt(2), about 0.071, past the target's face at 0.06.
  EXPECT_EQ(physics.overlapBox(Vec3(0), Vec3(kProbe), angleAxis(45, {0, 0, 1})).size(), 1u);
}

}  // namespace
