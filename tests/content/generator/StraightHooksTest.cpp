/*
 * Builds levels of one and of ten straight hooks, checks hook and solution counts, then has the
 * solver play them from a scene built out of the same source.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/generator/StraightHooks.hpp"
#include "content/levels/LevelBuilder.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/Solver.hpp"
#include "platform/core/Scene.hpp"

namespace content::testing {
namespace {

// Straight hooks leave whatever the order: the solver takes them one tap each, no tap losing a life.
TEST(StraightHooks, EveryHookLeavesOnItsOwnTap) {
  const QuietLog quiet;
  for (int count : {1, 10}) {
    const LevelSource source = straightHooks(count);
    ASSERT_EQ(static_cast<int>(source.hooks.size()), count);
    ASSERT_EQ(static_cast<int>(source.solution.size()), count);
    // The builder lambda holds its own copy of the source, so it doesn't depend on the loop's
    // variable.
    const SolverLevel level{"Straight" + std::to_string(count), 0,
                            [source](platform::Scene& scene, std::string*) {
                              buildLevel(scene, source);
                              return true;
                            }};
    const SolveResult result = solve(level);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.solvable) << count;
    EXPECT_EQ(static_cast<int>(result.actions.size()), count);
    // Each hook is free from the start: with ten hooks there are ten first moves, and none of them
    // may lose a life.
    EXPECT_EQ(result.firstMoves, count);
    EXPECT_EQ(result.losingFirstMoves, 0);
    for (const std::string& line : result.logProblems) ADD_FAILURE() << line;
  }
}

}  // namespace
}  // namespace content::testing
