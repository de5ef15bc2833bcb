// Signals and numbers between the network and the hooks.
#include <gtest/gtest.h>

#include "content/prefabs/BackerPrefab.hpp"
#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/core/Hook.hpp"
#include "game/core/MyButton.hpp"
#include "game/signals/Backer.hpp"
#include "tests/game/signals/SignalFixture.hpp"

namespace game::testing {
namespace {

using content::gridPoint;
using platform::Vec3;

class SignalNetworkTest : public SignalFixture {
 protected:
  // A straight hook of two elements with its end at `end`; cables reach it on grid node end + z.
  platform::GameObject& hookAt(const Vec3& end) {
    content::HookShape shape;
    shape.length = 2;
    auto& hook = content::buildHook(level, nullptr, shape);
    hook.transform().setPosition(end);
    return hook;
  }
};

TEST_F(SignalNetworkTest, ContactPointOnAHookAndACableReachesBoth) {
  auto& hook = hookAt(gridPoint(0, 0, 0));
  Cable& starter = cable({gridPoint(0, -2, 1), gridPoint(0, 0, 1)});
  Cable& other = cable({gridPoint(0, 0, 1), gridPoint(-2, 0, 1)});
  load();

  starter.Hit(SignalType::Retract);
  EXPECT_TRUE(other.IsUsed());
  seconds(1.f);

  EXPECT_FALSE(hook.activeSelf());
}

TEST_F(SignalNetworkTest, RotateSignalTurnsTheHookItReaches) {
  auto& hook = hookAt(gridPoint(0, 0, 0));
  Cable& starter = cable({gridPoint(0, -2, 1), gridPoint(0, 0, 1)});
  load();

  starter.Hit(SignalType::Rotate);
  seconds(1.f);

  EXPECT_TRUE(hook.activeSelf());
  EXPECT_NEAR(glm::dot(hook.transform().right(), Vec3(1, 0, 0)), std::cos(glm::radians(45.f)),
              1e-4f);
}

TEST_F(SignalNetworkTest, RetractedHookEndStrikesItsPlatesNumber) {
  hookAt(gridPoint(0, 0, 0));
  Backer& first = *content::buildBacker(level, nullptr, gridPoint(0, 0, 0), {3},
                                        {Vec3(0), gridPoint(2, 0, 0)})
                       .getComponent<Backer>();
  Backer& shared = *content::buildBacker(level, nullptr, gridPoint(4, 0, 0), {3, 5},
                                         {gridPoint(-2, 0, 0)})
                        .getComponent<Backer>();
  Cable& starter = cable({gridPoint(0, -2, 1), gridPoint(0, 0, 1)});
  load();

  starter.Hit(SignalType::Retract);
  seconds(1.f);

  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(shared.gameObject().activeSelf());
  EXPECT_EQ(shared.numbers, (std::vector<std::int32_t>{5}));
}

TEST_F(SignalNetworkTest, ClickedSwitcherRoutesItsInnerCableToNewCables) {
  content::ButtonShape shape;
  shape.kind = content::ButtonKind::Switcher;
  shape.cablePoints = {gridPoint(0, 0, 0), gridPoint(1, 0, 0)};
  auto& switcher = content::buildButton(level, nullptr, shape);
  Cable& east = cable({gridPoint(1, 0, 0), gridPoint(2, 0, 0)});
  Cable& south = cable({gridPoint(0, -1, 0), gridPoint(0, -2, 0)});
  load();
  Cable& inner = *switcher.getComponentInChildren<Cable>();

  inner.Hit(SignalType::Retract);
  EXPECT_TRUE(east.IsUsed());
  EXPECT_FALSE(south.IsUsed());

  // Its forward runs along the camera's view, so the inner cable turns by -90 degrees.
  switcher.getComponent<MyButton>()->Click();
  seconds(0.2f);
  ASSERT_FALSE(inner.IsUsed());
  inner.Hit(SignalType::Retract);

  EXPECT_FALSE(east.IsUsed());
  EXPECT_TRUE(south.IsUsed());
}

// Leaving a level in the middle of everything: a removed hook's end look and its back-plate
// fading, a bounce shaking, red marks fading, a cable waiting for its physics step. Nothing may
// reach the level's objects once they are gone, and no tween may be left over.
TEST_F(SignalNetworkTest, LevelUnloadedWhileItsPiecesMoveLeavesNothingRunning) {
  auto& striker = level.createObject("Striker");
  content::HookShape barbed;
  barbed.length = 4;
  barbed.offAxis = {{1, 0, 4}};
  content::buildHook(level, &striker, barbed);
  auto& struck = hookAt({0.5f, -1, 1});
  struck.transform().setRotation(platform::lookRotation({0, 1, 0}, {0, 0, -1}));
  // Out in 0.15 s, before the striker's collision: removed hooks do not bounce.
  content::HookShape shortShape;
  shortShape.length = 1;
  content::buildHook(level, nullptr, shortShape).transform().setPosition(gridPoint(-6, 0, 0));
  content::buildBacker(level, nullptr, gridPoint(-6, 0, 0), {3}, {Vec3(0)});
  Cable& starter = cable({gridPoint(-6, -2, 1), gridPoint(-6, 0, 1)});
  load();

  starter.Hit(SignalType::Retract);
  frames(3);  // signalled apart, each hook keeps its own time
  striker.getComponentInChildren<Hook>()->Move();
  seconds(0.3f);
  starter.Hit(SignalType::Retract);
  ASSERT_GT(world.tweens.liveCount(), 0);

  engine.unloadScene(level);
  frames(3);

  EXPECT_EQ(world.tweens.liveCount(), 0);
}

}  // namespace
}  // namespace game::testing
