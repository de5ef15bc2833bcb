#include <gtest/gtest.h>

#include "content/solver/QuietLog.hpp"
#include "content/solver/Solver.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

class StateSpaceTest : public ::testing::Test {
 protected:
  const QuietLog quiet;
};

TEST_F(StateSpaceTest, MeasureCountsEveryStateWithItsLives) {
  struct Case {
    SolverLevel level;
    int reachable, dead, decisions;
  };
  // Blocking: the start and the state with the struck hook gone; two lives add both with one
  // life left (the wrong tap bounces back). Together: the one tap collides, so the start is
  // dead. A row of three: every subset of the hooks still there.
  const Case cases[] = {{blocking(), 2, 0, 0}, {blocking(19), 4, 0, 0}, {together(), 1, 1, 0},
                        {rowOfHooks<3>(), 7, 0, 0}};
  for (const Case& c : cases) {
    const SolveResult result = solve(c.level, {.measure = true});
    ASSERT_TRUE(result.error.empty()) << result.error;
    const Difficulty& d = result.difficulty;
    EXPECT_TRUE(d.measured) << c.level.name;
    EXPECT_EQ(d.reachable, c.reachable) << c.level.name;
    EXPECT_EQ(d.dead, c.dead) << c.level.name;
    EXPECT_EQ(d.decisions, c.decisions) << c.level.name;
  }
}

// The hint's question: from a state reached in play, the next move of a shortest way that loses
// no life.
TEST_F(StateSpaceTest, NextSafeMoveFromAStateFoundByItsKey) {
  StateSpace space;
  std::string error;
  ASSERT_TRUE(exploreLevel(blocking(19), {}, &space, &error)) << error;
  Action next;
  // From the start the struck hook goes first (its button is the second one).
  ASSERT_TRUE(space.nextSafeMove(space.find(space.states()[0].key), 2, &next));
  EXPECT_EQ(next, (Action{Action::kKeepView, 1}));
  ASSERT_EQ(space.states().size(), 2u);
  ASSERT_TRUE(space.nextSafeMove(1, 1, &next));
  EXPECT_EQ(next, (Action{Action::kKeepView, 0}));
  EXPECT_EQ(space.find("no such state"), -1);
  EXPECT_FALSE(space.nextSafeMove(-1, 2, &next));
}

}  // namespace
}  // namespace content::testing
