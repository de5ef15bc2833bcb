#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/Grid.hpp"
#include "game/core/Hook.hpp"
#include "game/core/Layers.hpp"
#include "game/signals/Cable.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

struct RetractionCase {
  std::vector<int> lengths;  // elements per hook: hook length = elements * 0.5 + 0.1
  float seconds;             // the common retraction time
};

class RetractionTime : public ::testing::TestWithParam<RetractionCase> {};

// Hooks signalled in one frame take the longest proposed time, capped at 1.4 s, and each moves
// its own length in it: they all finish together.
TEST_P(RetractionTime, HooksSignalledTogetherShareTheLongestTime) {
  TestWorld world;
  world.frameTime = TestWorld::kStepFrame;
  std::vector<GameObject*> hooks;
  std::vector<float> lengths;
  for (std::size_t i = 0; i < GetParam().lengths.size(); ++i) {
    const int elements = GetParam().lengths[i];
    hooks.push_back(&world.hook(hookShape(elements), Vec3(3.f * static_cast<float>(i), 0, 0)));
    lengths.push_back(static_cast<float>(elements) * 0.5f + 0.1f);
  }
  world.startLevel();

  for (GameObject* h : hooks) h->getComponent<Hook>()->Move();
  int waited = 0;
  while (TestWorld::partsZ(*hooks[0]) == 0 && waited++ < 10) world.frame();
  // One physics step per frame: the first step that moves the chain is 0.02 s in.
  int steps = 1;
  const float t = GetParam().seconds;
  for (; 0.02f * static_cast<float>(steps + 1) < t; ++steps) {
    for (std::size_t i = 0; i < hooks.size(); ++i)
      ASSERT_NEAR(TestWorld::partsZ(*hooks[i]), -lengths[i] * 0.02f * static_cast<float>(steps) / t,
                  1e-4f)
          << "hook " << i << " after " << steps << " steps";
    world.frame();
  }
  world.frames(2);
  for (std::size_t i = 0; i < hooks.size(); ++i)
    EXPECT_FLOAT_EQ(TestWorld::partsZ(*hooks[i]), -lengths[i]) << "hook " << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, RetractionTime,
                         ::testing::Values(RetractionCase{{4}, 0.525f}, RetractionCase{{16}, 1.4f},
                                           RetractionCase{{4, 8}, 1.025f}));

TEST(HookRetraction, RetractedHookFadesAwayWithItsSounds) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(4));
  world.startLevel();

  hook.getComponent<Hook>()->Move();
  world.seconds(1.0f);

  EXPECT_FALSE(hook.activeSelf());
  EXPECT_EQ(world.sounds(), (std::vector<std::string>{"roll", "roll-finished"}));
}

TEST(HookRetraction, LeavingTheLevelStopsHooksWhereTheyAreAndSilencesThem) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(8));
  world.startLevel();
  hook.getComponent<Hook>()->Move();
  world.seconds(0.3f);

  world.controler->StopAllTweensAndSounds();
  const float stoppedAt = TestWorld::partsZ(hook);
  world.seconds(1.0f);

  EXPECT_LT(stoppedAt, 0);
  EXPECT_EQ(TestWorld::partsZ(hook), stoppedAt);
  const auto& events = world.audio.events();
  const auto roll = std::find_if(events.begin(), events.end(), [](const platform::AudioEvent& e) {
    return e.kind == platform::AudioEvent::Kind::Play && e.name == "roll";
  });
  ASSERT_NE(roll, events.end());
  EXPECT_EQ(events.back().kind, platform::AudioEvent::Kind::Stop);
  EXPECT_EQ(events.back().handle, roll->handle);
}

TEST(HookRetraction, BusyHookIgnoresFurtherSignals) {
  TestWorld world;
  world.frameTime = TestWorld::kStepFrame;
  GameObject& hook = world.hook(hookShape(4));
  world.startLevel();
  Hook& h = *hook.getComponent<Hook>();

  h.Rotate();
  h.Move();
  h.Rotate();
  world.seconds(1.0f);

  // One turn and no retraction: the hook was rotating when both other signals came.
  EXPECT_EQ(TestWorld::partsZ(hook), 0);
  EXPECT_NEAR(glm::degrees(glm::angle(hook.transform().rotation())), 45, 0.01f);
}

TEST(HookRetraction, RotateSignalDuringTheWaitCancelsTheRetraction) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(16));      // would take 1.4 s
  GameObject& other = world.hook(hookShape(4), {3, 0, 0});  // 0.525 s alone
  world.startLevel();
  Hook& h = *hook.getComponent<Hook>();

  h.Move();
  other.getComponent<Hook>()->Move();
  world.frame();
  h.Rotate();
  world.seconds(0.8f);

  // The turned hook stays; the time it proposed still paces the hook signalled with it.
  EXPECT_EQ(TestWorld::partsZ(hook), 0);
  EXPECT_TRUE(hook.activeSelf());
  EXPECT_LT(TestWorld::partsZ(other), -1.f);
  EXPECT_GT(TestWorld::partsZ(other), -2.f);
  world.seconds(0.7f);
  EXPECT_NEAR(TestWorld::partsZ(other), -2.1f, 1e-5f);
}

TEST(HookRetraction, SignalReachingAHookTwiceInOneFrameRetractsItOnce) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(4));
  // A second contact collider on the hook, so that both of the cable's contact points reach it.
  GameObject& contact = world.level.createObject("Contact", &hook);
  contact.transform().setLocalPosition(content::gridPoint(0, 0, 2));
  content::addBoxCollider(contact, game::Layers::kContact);
  Cable& cable =
      *content::buildCable(world.level, nullptr, {content::gridPoint(0, 0, 1), content::gridPoint(0, 0, 2)})
           .getComponent<Cable>();
  world.startLevel();

  cable.Hit(SignalType::Retract);
  world.seconds(0.6f);  // the two frames' wait and the hook's own 0.525 s

  EXPECT_NEAR(TestWorld::partsZ(hook), -2.1f, 1e-5f);
  world.seconds(0.3f);
  EXPECT_FALSE(hook.activeSelf());
  EXPECT_EQ(world.sounds(), (std::vector<std::string>{"roll", "roll-finished"}));
}

TEST(HookRetraction, EightTurnsComeBackRound) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(4));
  world.startLevel();
  const platform::Quat start = hook.transform().rotation();

  for (int turn = 0; turn < 8; ++turn) {
    hook.getComponent<Hook>()->Rotate();
    world.seconds(0.3f);
  }

  EXPECT_NEAR(std::abs(glm::dot(hook.transform().rotation(), start)), 1, 1e-5f);
}

struct HidingCase {
  float endLocalZ;
  bool shown;
};

class ElementHiding : public ::testing::TestWithParam<HidingCase> {};

// An element is hidden, and stops colliding, once it lies less than 0.05 in front of the end.
TEST_P(ElementHiding, ElementsBehindTheEndPlaneAreHidden) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(1));
  world.startLevel();
  GameObject& parts = *hook.find("Parts");
  // The one element rests at z 0.5 in front of the end.
  parts.transform().setLocalPosition({0, 0, GetParam().endLocalZ - 0.5f});
  world.frame();

  const GameObject& mesh = *hook.find("Parts/Part/Element/Mesh");
  EXPECT_EQ(mesh.getComponent<platform::MeshRenderer>()->enabled(), GetParam().shown);
  EXPECT_EQ(mesh.getComponent<platform::Collider>()->enabled(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Planes, ElementHiding,
                         ::testing::Values(HidingCase{0.05f, true}, HidingCase{0.0499f, false},
                                           HidingCase{-0.3f, false}, HidingCase{0.5f, true}));

// Hiding is looked at again only when the end or an element moved: each of them, or what is above
// them, moving alone counts.
TEST(HookElements, WhateverBringsOneBehindTheEndHidesIt) {
  struct Case {
    const char* mover;
    float z;  // its new local z: the element ends up 0.1 behind the end
  };
  for (const Case& c : {Case{"Parts", -0.6f}, Case{"Parts/Part/Element", -0.6f}, Case{"End", 0.6f}}) {
    TestWorld world;
    GameObject& hook = world.hook(hookShape(1));
    world.startLevel();
    const auto* renderer = hook.find("Parts/Part/Element/Mesh")->getComponent<platform::MeshRenderer>();
    ASSERT_TRUE(renderer->enabled()) << c.mover;
    platform::Transform& moved = hook.find(c.mover)->transform();
    moved.setLocalPosition(moved.localPosition() + platform::Vec3(0, 0, c.z));
    world.frame();
    EXPECT_FALSE(renderer->enabled()) << c.mover;
  }
}

}  // namespace
}  // namespace game::testing
