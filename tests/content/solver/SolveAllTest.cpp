/*
 * Checks that solving levels in worker processes gives the same results as solving them one by one
 * here, and that the difficulty table shows those results. The four fixtures cover a single tap, a
 * forced order, a level without a solution and one that needs a view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/solver/DifficultyTable.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/SolveAll.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

class SolveAllTest : public ::testing::Test {
 protected:
  // The level manager logs every finish; replays would repeat it.
  const QuietLog quiet;
  const std::vector<SolverLevel> levels{oneHook(), blocking(), together(), perspective()};
};

TEST_F(SolveAllTest, WorkerProcessesReturnEachLevelInOrder) {
  const std::vector<SolveResult> parallel = solveAll(levels, {}, 2);
  ASSERT_EQ(parallel.size(), levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The same level solved in this process is the reference; comparing by index also proves that
    // results keep the order of the input, whichever worker ends first.
    const SolveResult alone = solve(levels[i]);
    EXPECT_EQ(parallel[i].level, levels[i].name);
    EXPECT_EQ(parallel[i].error, alone.error);
    EXPECT_EQ(parallel[i].solvable, alone.solvable);
    EXPECT_EQ(parallel[i].actions, alone.actions);
    EXPECT_EQ(parallel[i].solution, alone.solution);
    EXPECT_EQ(parallel[i].losingFirstMoves, alone.losingFirstMoves);
    EXPECT_EQ(parallel[i].statesExplored, alone.statesExplored);
  }
}

TEST_F(SolveAllTest, TableRowsGiveLengthOrNone) {
  const std::string table = difficultyTable(solveAll(levels, {}, 1));
  EXPECT_NE(table.find("| OneHook | 0 | 1 | 1 | 1 | 0 of 1 |"), std::string::npos) << table;
  // The last two cells are the solution's length and the losing first moves: Blocking takes 2
  // taps, and 1 of its 2 first taps costs a life. Together has no solution, so its length reads
  // none.
  EXPECT_NE(table.find("| Blocking | 0 | 1 | 2 | 2 | 1 of 2 |"), std::string::npos) << table;
  EXPECT_NE(table.find("| Together | 0 | 1 | 2 | none | 1 of 1 |"), std::string::npos) << table;
}

}  // namespace
}  // namespace content::testing
