/*
 * Turns levels into printed move lists. The overload taking a count reads the levels from the
 * scene files and hands them to the other, which solves and prints them one at a time. The first
 * level that fails ends the run, so levels after it are neither solved nor mentioned.
 */
#include "content/solver/Solutions.hpp"

#include <string>

#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/Solver.hpp"

namespace content {

bool printSolutions(int count, const std::filesystem::path& scenesDir, std::FILE* out) {
  std::vector<SolverLevel> levels;
  std::string error;
  if (!readLevels({scenesDir, {}}, LevelForm::SceneFile, {}, count, &levels, &error)) {
    std::fprintf(out, "%s\n", error.c_str());
    return false;
  }
  return printSolutions(levels, out);
}

bool printSolutions(const std::vector<SolverLevel>& levels, std::FILE* out) {
  const QuietLog quiet;
  for (const SolverLevel& level : levels) {
    const SolveResult result = solve(level);
    // Positions count from zero: position 0 prints as level 1.
    const int number = level.position + 1;
    // An unsolvable level may carry no error text, hence the fallback wording below.
    if (!result.error.empty() || !result.solvable) {
      std::fprintf(out, "level %d \"%s\" not finished: %s\n", number, level.name.c_str(),
                   result.error.empty() ? "no solution" : result.error.c_str());
      return false;
    }
    std::fprintf(out, "level %d \"%s\" finished in %zu %s:\n", number, level.name.c_str(),
                 result.solution.size(), result.solution.size() == 1 ? "move" : "moves");
    for (const std::string& move : result.solution) std::fprintf(out, "  %s\n", move.c_str());
  }
  return true;
}

}  // namespace content
