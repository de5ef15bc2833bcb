#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Hook.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/core/CrossingHooks.hpp"

namespace game::testing {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Vec3;

int count(const std::vector<std::string>& sounds, const std::string& group) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), group));
}

// Whether a red mark shows on any vertex of the hook's elements (the basic colour is grey 200).
bool marked(const GameObject& hook) {
  for (auto* renderer : hook.find("Parts")->getComponentsInChildren<platform::MeshRenderer>(true))
    for (const Color32& c : renderer->mesh()->colors)
      if (c.g < 150) return true;
  return false;
}

TEST(Bounce, StrikingHookShakesSlidesBackAndCostsALife) {
  TestWorld world(atLevel(19));
  Crossing crossing(world);
  world.startLevel();
  ASSERT_EQ(world.controler->GetLifes(), 2);

  crossing.striker.getComponent<Hook>()->Move();
  world.seconds(0.5f);
  const float stoppedAt = TestWorld::partsZ(crossing.striker);
  EXPECT_LT(stoppedAt, -0.3f);
  EXPECT_GT(stoppedAt, -1.0f);
  EXPECT_EQ(world.controler->GetLifes(), 1);
  EXPECT_TRUE(marked(crossing.struck));

  world.seconds(1.0f);
  EXPECT_EQ(TestWorld::partsZ(crossing.striker), 0);
  EXPECT_EQ(TestWorld::partsZ(crossing.struck), 0);
  world.seconds(1.5f);
  EXPECT_FALSE(marked(crossing.struck));
  EXPECT_FALSE(world.controler->IsBlocked());

  const auto sounds = world.sounds();
  EXPECT_EQ(count(sounds, "roll-crash"), 1);  // only the striker had a roll going
  EXPECT_EQ(count(sounds, "roll-backwards"), 2);
  EXPECT_EQ(count(sounds, "roll-backwards-end"), 2);
}

TEST(Bounce, LastLifeLeavesHooksShakenAndRedAndBlocksInput) {
  TestWorld world;
  Crossing crossing(world);
  world.startLevel();
  world.seconds(0.6f);  // past the unblock timer of the level start

  crossing.striker.getComponent<Hook>()->Move();
  world.seconds(1.2f);  // struck, then shaken for 0.59 s
  const float stoppedAt = TestWorld::partsZ(crossing.striker);
  EXPECT_LT(stoppedAt, -0.3f);
  world.seconds(3.0f);

  EXPECT_EQ(world.controler->GetLifes(), 0);
  EXPECT_TRUE(world.controler->IsBlocked());
  EXPECT_FLOAT_EQ(TestWorld::partsZ(crossing.striker), stoppedAt);
  EXPECT_TRUE(marked(crossing.struck));
  const auto sounds = world.sounds();
  EXPECT_EQ(count(sounds, "roll-crash"), 1);
  EXPECT_EQ(count(sounds, "roll-backwards"), 0);
  // A struck hook at rest ignores signals while it stays in its bounce.
  crossing.struck.getComponent<Hook>()->Move();
  world.seconds(1.0f);
  EXPECT_EQ(TestWorld::partsZ(crossing.struck), 0);
}

TEST(Bounce, LevelSceneAloneBouncesForFree) {
  TestWorld world(alone());
  Crossing crossing(world);
  world.startLevel();

  crossing.striker.getComponent<Hook>()->Move();
  world.seconds(2.0f);

  EXPECT_EQ(world.controler->GetLifes(), 1);
  EXPECT_FALSE(world.controler->IsBlocked());
  EXPECT_EQ(TestWorld::partsZ(crossing.striker), 0);
  EXPECT_TRUE(world.audio.events().empty());
}

// Runs frames until the controller has taken a life (a bounce has begun).
void untilALifeIsLost(TestWorld& world) {
  const int before = world.controler->GetLifes();
  for (int frame = 0; frame < 120 && world.controler->GetLifes() == before; ++frame) world.frame();
  ASSERT_LT(world.controler->GetLifes(), before);
}

TEST(Bounce, HookRetractingElsewhereStopsHoldsStillAndSlidesHome) {
  TestWorld world(atLevel(19));
  Crossing crossing(world);
  GameObject& bystander = world.hook(hookShape(8), {-3, 0, 0});
  world.startLevel();

  crossing.striker.getComponent<Hook>()->Move();
  bystander.getComponent<Hook>()->Move();
  untilALifeIsLost(world);
  const float stoppedAt = TestWorld::partsZ(bystander);
  ASSERT_LT(stoppedAt, -0.5f);

  world.seconds(0.5f);
  EXPECT_FLOAT_EQ(TestWorld::partsZ(bystander), stoppedAt);
  world.seconds(0.4f);
  EXPECT_EQ(TestWorld::partsZ(bystander), 0);
  // Elements drawn in behind the end come back with the chain.
  for (auto* renderer :
       bystander.find("Parts")->getComponentsInChildren<platform::MeshRenderer>(true))
    EXPECT_TRUE(renderer->enabled());
  // Both hooks had a roll going; both crash.
  EXPECT_EQ(count(world.sounds(), "roll-crash"), 2);

  // At rest again, it takes the next signal.
  bystander.getComponent<Hook>()->Move();
  world.seconds(0.2f);
  EXPECT_LT(TestWorld::partsZ(bystander), 0);
}

TEST(Bounce, RemovedHooksStayOutAndBouncingHooksAreNotRestarted) {
  TestWorld world(atLevel(45));
  Crossing crossing(world);
  GameObject& gone = world.hook(hookShape(4), {-3, 0, 0});
  world.startLevel();
  gone.getComponent<Hook>()->Move();
  world.seconds(1.0f);
  ASSERT_FALSE(gone.activeSelf());
  world.audio.clear();

  crossing.striker.getComponent<Hook>()->Move();
  untilALifeIsLost(world);
  world.seconds(0.3f);
  // Another collision while the hooks still bounce costs a life but restarts no bounce.
  world.controler->BounceAll();
  world.seconds(0.6f);

  EXPECT_EQ(world.controler->GetLifes(), 1);
  EXPECT_EQ(TestWorld::partsZ(crossing.striker), 0);
  EXPECT_NEAR(TestWorld::partsZ(gone), -2.1f, 1e-5f);
  const auto sounds = world.sounds();
  EXPECT_EQ(count(sounds, "roll-backwards"), 2);
  EXPECT_EQ(count(sounds, "roll-backwards-end"), 2);
}

TEST(Bounce, TwoHooksReportingInOneFrameCostOneLifeAndBothJolt) {
  TestWorld world(atLevel(45));
  GameObject& a = world.hook(hookShape(8));
  GameObject& b = world.hook(hookShape(8), {3, 0, 0});
  world.startLevel();
  for (GameObject* h : {&a, &b}) h->find("Parts")->transform().setLocalPosition({0, 0, -1});

  a.getComponent<Hook>()->Hit(b);
  b.getComponent<Hook>()->Hit(a);
  float highestA = -1, highestB = -1;
  for (int frame = 0; frame < 36; ++frame) {
    world.frame();
    highestA = std::max(highestA, TestWorld::partsZ(a));
    highestB = std::max(highestB, TestWorld::partsZ(b));
  }

  EXPECT_EQ(world.controler->GetLifes(), 2);
  EXPECT_NEAR(highestA, -0.7f, 1e-4f);
  EXPECT_NEAR(highestB, -0.7f, 1e-4f);
}

struct JoltCase {
  float stoppedAt;
  float joltTo;
};

class Jolt : public ::testing::TestWithParam<JoltCase> {};

// The reporting hook jolts forward by up to 0.3, twice, never past its resting place, then
// slides home; a hook that did not report holds still until the slide.
TEST_P(Jolt, ReportingHookJoltsForwardTwiceThenSlidesHome) {
  TestWorld world(atLevel(19));
  world.frameTime = TestWorld::kStepFrame;
  GameObject& striker = world.hook(hookShape(8));
  GameObject& other = world.hook(hookShape(8), {3, 0, 0});
  world.startLevel();
  striker.find("Parts")->transform().setLocalPosition({0, 0, GetParam().stoppedAt});
  other.find("Parts")->transform().setLocalPosition({0, 0, -0.5f});

  striker.getComponent<Hook>()->Hit(other);
  std::vector<float> path;
  std::vector<float> otherPath;
  for (int frame = 0; frame < 33; ++frame) {  // the shaking lasts 0.59 s
    world.frame();
    path.push_back(TestWorld::partsZ(striker));
    otherPath.push_back(TestWorld::partsZ(other));
  }

  // Two peaks at the jolt target with a return to the stop between them.
  int peaks = 0;
  for (std::size_t i = 1; i + 1 < path.size(); ++i)
    if (path[i] >= path[i - 1] && path[i] > path[i + 1]) ++peaks;
  EXPECT_EQ(peaks, 2);
  EXPECT_NEAR(*std::max_element(path.begin(), path.end()), GetParam().joltTo, 1e-4f);
  EXPECT_NEAR(path.back(), GetParam().stoppedAt, 1e-4f);
  for (float z : otherPath) EXPECT_FLOAT_EQ(z, -0.5f);

  world.seconds(0.3f);
  EXPECT_EQ(TestWorld::partsZ(striker), 0);
  EXPECT_EQ(TestWorld::partsZ(other), 0);
}

INSTANTIATE_TEST_SUITE_P(Stops, Jolt,
                         ::testing::Values(JoltCase{-0.2f, 0}, JoltCase{-1.0f, -0.7f},
                                           JoltCase{-0.3f, 0}));

struct GapCase {
  float gap;
  bool merged;
};

class ContactPointGap : public ::testing::TestWithParam<GapCase> {};

// Of two contact points closer than 0.5 only the first is kept; the marks show which.
TEST_P(ContactPointGap, NearbyContactPointsAreStoredOnce) {
  auto colourWith = [](std::vector<Vec3> points) {
    TestWorld world(atLevel(19));
    GameObject& hook = world.hook(hookShape(1));
    world.startLevel();
    for (const Vec3& p : points) hook.getComponent<Hook>()->SetupDrawHitPoint(p);
    hook.getComponent<Hook>()->BounceGoBack(false);
    world.frame();
    // A corner of the element's cube.
    auto& mesh =
        *hook.find("Parts/Part/Element/Mesh")->getComponent<platform::MeshRenderer>()->mesh();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
      if (mesh.positions[i] == Vec3(content::kElementSize / 2)) return mesh.colors[i];
    return Color32{};
  };
  const Vec3 first{0.3f, -0.25f, 0.5f};
  const Color32 alone = colourWith({first});
  const Color32 both = colourWith({first, first + Vec3(0, GetParam().gap, 0)});
  EXPECT_EQ(both == alone, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ContactPointGap,
                         ::testing::Values(GapCase{0.4f, true}, GapCase{0.5f, false}));

}  // namespace
}  // namespace game::testing
