/*
 * Checks how cables pass a signal to whatever touches their contact points, and how a button
 * cycles its look variants. A hit marks a cable as used and runs on at once through the touching
 * cables, so the tests read the used marks right after it, with no frame in between. The marks
 * last until the next physics step, which is why a second hit in one test waits for that step
 * first.
 */
#include <gtest/gtest.h>

#include "content/prefabs/Grid.hpp"
#include "game/signals/ButtonChange.hpp"
#include "tests/game/signals/SignalFixture.hpp"

namespace game::testing {
namespace {

using content::gridPoint;
using platform::Vec3;

class CableTest : public SignalFixture {};

struct Gap {
  // Added to the shared node as it is, not counted in grid steps.
  Vec3 offset;
  bool touches;
};

class CableGapTest : public SignalFixture, public ::testing::WithParamInterface<Gap> {};

// Contact points touch only when their 0.05 probes meet a collider at (nearly) the same node.
TEST_P(CableGapTest, PassesOnlyToContactPointsThatTouch) {
  Cable& from = cable({gridPoint(0, 0, 0), gridPoint(1, 0, 0)});
  Cable& to = cable({gridPoint(1, 0, 0) + GetParam().offset, gridPoint(1, 1, 0)});
  load();

  from.Hit(SignalType::Retract);

  EXPECT_EQ(to.IsUsed(), GetParam().touches);
}

// A gap of 0.09 passes although it is wider than one 0.05 probe, and 0.4 does not; the limit
// between them is left untested.
INSTANTIATE_TEST_SUITE_P(Distances, CableGapTest,
                         ::testing::Values(Gap{Vec3(0), true}, Gap{Vec3(0.09f, 0, 0), true},
                                           Gap{Vec3(0, 0.05f, 0.05f), true},
                                           Gap{Vec3(0.4f, 0, 0), false},
                                           Gap{Vec3(0.5f, 0, 0), false},
                                           Gap{Vec3(0, 0, 0.5f), false}));

TEST_F(CableTest, TwoTouchingCablesPassBothWays) {
  Cable& a = cable({gridPoint(0, 0, 0), gridPoint(1, 0, 0)});
  Cable& b = cable({gridPoint(1, 0, 0), gridPoint(2, 0, 0)});
  load();

  b.Hit(SignalType::Rotate);
  EXPECT_TRUE(a.IsUsed());

  // Both cables are still used from the first hit, and a used cable would not pass the second.
  untilPhysicsStep();
  ASSERT_FALSE(a.IsUsed());
  ASSERT_FALSE(b.IsUsed());
  a.Hit(SignalType::Rotate);
  EXPECT_TRUE(b.IsUsed());
}

TEST_F(CableTest, RingPassesOnceAroundAndStops) {
  // A square of four cables, with a tail leaving the last corner.
  Cable& first = cable({gridPoint(0, 0, 0), gridPoint(2, 0, 0)});
  Cable& second = cable({gridPoint(2, 0, 0), gridPoint(2, 2, 0)});
  Cable& third = cable({gridPoint(2, 2, 0), gridPoint(0, 2, 0)});
  Cable& fourth = cable({gridPoint(0, 2, 0), gridPoint(0, 0, 0)});
  // Leaves the corner where the third and fourth cables meet, so it shows that the signal also
  // branches off the ring.
  Cable& tail = cable({gridPoint(0, 2, 0), gridPoint(0, 2, 3)});
  load();

  first.Hit(SignalType::Retract);

  // That the hit returns at all is part of the check: the signal comes back to the first cable,
  // which is already used and ends the round.
  for (const Cable* c : {&first, &second, &third, &fourth, &tail}) EXPECT_TRUE(c->IsUsed());
}

TEST_F(CableTest, PassesAgainOnlyAfterTheNextPhysicsStep) {
  Cable& starter = cable({gridPoint(0, 0, 0), gridPoint(1, 0, 0)});
  Cable& next = cable({gridPoint(1, 0, 0), gridPoint(2, 0, 0)});
  load();
  untilPhysicsStep();

  // The two frames straddle one step: with 0.02 s left, the first ends after 0.01 s, short of the
  // step, and the second at 0.03 s, past it.
  const float toNextStep = timeToNextPhysicsStep();

  starter.Hit(SignalType::Retract);
  engine.runFrame(toNextStep / 2);
  EXPECT_TRUE(starter.IsUsed());
  EXPECT_TRUE(next.IsUsed());

  engine.runFrame(toNextStep);
  EXPECT_FALSE(starter.IsUsed());
  EXPECT_FALSE(next.IsUsed());
}

TEST_F(CableTest, DeactivatedCablePassesNothing) {
  Cable& starter = cable({gridPoint(0, 0, 0), gridPoint(1, 0, 0)});
  Cable& next = cable({gridPoint(1, 0, 0), gridPoint(2, 0, 0)});
  load();

  // Deactivated after load, so it was a working cable first; the hit must not even mark it as
  // used.
  starter.gameObject().setActive(false);
  starter.Hit(SignalType::Retract);

  EXPECT_FALSE(starter.IsUsed());
  EXPECT_FALSE(next.IsUsed());
}

struct Turn {
  float degrees;
  bool reachesEast;
  bool reachesNorth;
};

class TurnedCableTest : public SignalFixture, public ::testing::WithParamInterface<Turn> {};

// A switcher's inner cable turned about its own Z reaches what now touches its contact points.
TEST_P(TurnedCableTest, ReachesTheCablesAtItsNewContactPoints) {
  auto& inner = content::buildCable(level, nullptr, {gridPoint(0, 0, 0), gridPoint(1, 0, 0)});
  Cable& east = cable({gridPoint(1, 0, 0), gridPoint(2, 0, 0)});
  Cable& north = cable({gridPoint(0, 1, 0), gridPoint(0, 2, 0)});
  load();

  // No frame runs between the turn and the hit, so the contact points must be taken from the
  // cable's present rotation, not from where they were at load.
  inner.transform().rotate(platform::kForward(), GetParam().degrees);
  inner.getComponent<Cable>()->Hit(SignalType::Retract);

  EXPECT_EQ(east.IsUsed(), GetParam().reachesEast);
  EXPECT_EQ(north.IsUsed(), GetParam().reachesNorth);
}

// A turn of 90 moves the far end from (1, 0, 0) to (0, 1, 0), where north starts, and -270 ends at
// the same place. A turn of 180 moves it to (-1, 0, 0), where no cable lies.
INSTANTIATE_TEST_SUITE_P(QuarterTurns, TurnedCableTest,
                         ::testing::Values(Turn{0, true, false}, Turn{90, false, true},
                                           Turn{180, false, false}, Turn{-270, false, true}));

struct Cycle {
  int shownBefore;  // -1: none shown
  int shownAfter;
};

class ButtonChangeTest : public SignalFixture, public ::testing::WithParamInterface<Cycle> {};

TEST_P(ButtonChangeTest, ShowsTheVariantAfterTheShownOne) {
  auto& holder = level.createObject("Switch");
  auto& change = holder.addComponent<ButtonChange>();
  std::vector<platform::GameObject*> variants;
  for (int i = 0; i < 3; ++i) {
    auto& v = level.createObject("Variant", &holder);
    // With -1 no index matches, so all three variants start hidden.
    v.setActive(i == GetParam().shownBefore);
    variants.push_back(&v);
    change.lookTypes.push_back(platform::refTo(&v));
  }
  load();

  change.ChangeCableType();

  for (int i = 0; i < 3; ++i) EXPECT_EQ(variants[i]->activeSelf(), i == GetParam().shownAfter) << i;
}

// Covers a plain step, the wrap from the last variant to the first, and the case with none shown,
// where nothing may appear.
INSTANTIATE_TEST_SUITE_P(Variants, ButtonChangeTest,
                         ::testing::Values(Cycle{0, 1}, Cycle{1, 2}, Cycle{2, 0}, Cycle{-1, -1}));

}  // namespace
}  // namespace game::testing
