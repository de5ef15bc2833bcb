/*
 * Runs the solver on small fixture levels whose answers can be worked out by hand, checking the
 * verdict, the moves and the count of first moves that cost a life. The parameterized suites then
 * solve one level twice with different options and compare the results: frame length, following
 * forced moves, and quick against shortest search. Those comparisons guard the shortcuts, which
 * may change the work done but not the verdict or what the start offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/solver/QuietLog.hpp"
#include "content/solver/Solver.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

class SolverTest : public ::testing::Test {
 protected:
  // The level manager logs every finish; replays would repeat it.
  const QuietLog quiet;
};

TEST_F(SolverTest, OneHookIsOneTap) {
  const SolveResult result = solve(oneHook());
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.solvable);
  EXPECT_EQ(result.solution, (std::vector<std::string>{"tap Level/Go"}));
  EXPECT_EQ(result.hooks, 1);
  EXPECT_EQ(result.firstMoves, 1);
  EXPECT_EQ(result.losingFirstMoves, 0);
}

// Tapping StrikerButton first sweeps the barb into the struck hook, so one of the two first moves
// loses. At position 0 there is a single life, which leaves only the other order.
TEST_F(SolverTest, BlockingOrderCostsTheOnlyLifeWhenWrong) {
  const SolveResult result = solve(blocking());
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.solvable);
  EXPECT_EQ(result.lives, 1);
  EXPECT_EQ(result.solution,
            (std::vector<std::string>{"tap Level/StruckButton", "tap Level/StrikerButton"}));
  EXPECT_EQ(result.firstMoves, 2);
  EXPECT_EQ(result.losingFirstMoves, 1);
}

TEST_F(SolverTest, HooksThatCollideWhenSentTogetherHaveNoSolution) {
  const SolveResult result = solve(together());
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_FALSE(result.solvable);
  EXPECT_TRUE(result.solution.empty());
  // The shared starter is the only first move, and it loses: 1 of 1. An unsolvable level still
  // reports its first moves.
  EXPECT_EQ(result.losingFirstMoves, 1);
}

TEST_F(SolverTest, PerspectiveAntennasNeedTheViewThatLinesThemUp) {
  const SolveResult result = solve(perspective());
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.solvable);
  // Changing the view and tapping make one entry, so the solution has size 1 and both parts are
  // looked for in the same string.
  ASSERT_EQ(result.solution.size(), 1u);
  EXPECT_NE(result.solution[0].find("view Level/"), std::string::npos) << result.solution[0];
  EXPECT_NE(result.solution[0].find("tap Level/Go"), std::string::npos) << result.solution[0];
}

TEST_F(SolverTest, HooksOnlyOneStarterReachesAreTakenWithoutTryingEveryOrder) {
  // The five hooks do not hinder each other, so a full search could meet up to 2^5 = 32 sets of
  // hooks left. All five first moves are still counted at the start, though a single line of
  // states is followed from there.
  const SolveResult result = solve(rowOfHooks<5>());
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.solution.size(), 5u);
  EXPECT_EQ(result.firstMoves, 5);
  EXPECT_EQ(result.losingFirstMoves, 0);
  // One state per hook taken out, not one per subset of the five.
  EXPECT_EQ(result.statesExplored, 4);
}

// The solver's frames of one physics step each must find what frames of 1/60 s find.
class FrameTimeTest : public SolverTest, public ::testing::WithParamInterface<SolverLevel (*)()> {};

TEST_P(FrameTimeTest, OneStepFramesFindWhatSixtiethsFind) {
  const SolverLevel level = GetParam()();
  const SolveResult fast = solve(level);
  const SolveResult exact = solve(level, {.frameTime = 1.f / 60});
  ASSERT_TRUE(exact.error.empty()) << exact.error;
  EXPECT_EQ(fast.solvable, exact.solvable);
  EXPECT_EQ(fast.solution, exact.solution);
  EXPECT_EQ(fast.firstMoves, exact.firstMoves);
  EXPECT_EQ(fast.losingFirstMoves, exact.losingFirstMoves);
  // Comparing the states as well catches a frame length that reaches the same answer through a
  // different search.
  EXPECT_EQ(fast.statesExplored, exact.statesExplored);
}

// A default argument is not part of a function's type, so blocking needs a lambda without
// parameters to fit the pointer type; the other fixtures take none and are passed directly.
INSTANTIATE_TEST_SUITE_P(Fixtures, FrameTimeTest,
                         ::testing::Values(&oneHook, [] { return blocking(); }, &together,
                                           &perspective, &behindTheEnd));

// Following a forced move alone must not lengthen the solution or change what the start offers.
class ForcedMoveTest : public SolverTest, public ::testing::WithParamInterface<SolverLevel (*)()> {};

// The level must be solvable here, so Together cannot join the list below.
TEST_P(ForcedMoveTest, FindsSolutionsAsShortAsTheFullSearch) {
  const SolverLevel level = GetParam()();
  const SolveResult followed = solve(level);
  const SolveResult full = solve(level, {.followForcedMoves = false});
  ASSERT_TRUE(full.error.empty()) << full.error;
  EXPECT_TRUE(followed.solvable);
  // Only the lengths are compared, since solutions of equal length may differ in order: in
  // BehindTheEnd either hook may go first.
  EXPECT_EQ(followed.solution.size(), full.solution.size());
  EXPECT_EQ(followed.firstMoves, full.firstMoves);
  EXPECT_EQ(followed.losingFirstMoves, full.losingFirstMoves);
  // The counts may be equal, as a level need not offer a forced move to save work on.
  EXPECT_LE(followed.statesExplored, full.statesExplored);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForcedMoveTest,
                         ::testing::Values([] { return blocking(); }, [] { return blocking(19); },
                                           &behindTheEnd, &rowOfHooks<3>));

// Fewest hooks first, with no life lost: the same verdict and start as breadth first on levels
// whose solutions lose no life, with a solution no shorter than the shortest.
class QuickSearchTest : public SolverTest, public ::testing::WithParamInterface<SolverLevel (*)()> {};

TEST_P(QuickSearchTest, FindsWhatBreadthFirstFinds) {
  const SolverLevel level = GetParam()();
  const SolveResult quick = solve(level, {.shortest = false});
  const SolveResult shortest = solve(level);
  ASSERT_TRUE(quick.error.empty()) << quick.error;
  EXPECT_EQ(quick.solvable, shortest.solvable);
  // The quick search may return a longer way, but never one shorter than the shortest. For
  // Together both are empty, 0 against 0, and the next check keeps one from being empty alone.
  EXPECT_GE(quick.solution.size(), shortest.solution.size());
  EXPECT_EQ(quick.solution.empty(), shortest.solution.empty());
  EXPECT_EQ(quick.firstMoves, shortest.firstMoves);
  EXPECT_EQ(quick.losingFirstMoves, shortest.losingFirstMoves);
}

// Together is in this list for the negative verdict: the quick search must also give up where no
// way exists.
INSTANTIATE_TEST_SUITE_P(Fixtures, QuickSearchTest,
                         ::testing::Values([] { return blocking(); }, [] { return blocking(19); }, &together,
                                           &perspective, &behindTheEnd, &rowOfHooks<4>));

// The second life changes neither the shortest way, still 2 taps, nor the count of losing first
// moves: a first move counts as losing when it costs a life, even if the level could go on.
TEST_F(SolverTest, TwoLivesFromPosition19) {
  const SolveResult result = solve(blocking(19));
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.lives, 2);
  EXPECT_EQ(result.solution.size(), 2u);
  EXPECT_EQ(result.losingFirstMoves, 1);
}

}  // namespace
}  // namespace content::testing
