#include "content/solver/DifficultyTable.hpp"

#include <sstream>

#include "platform/services/AtomicFile.hpp"

namespace content {

std::string difficultyTable(const std::vector<SolveResult>& results) {
  std::ostringstream out;
  out << "# Level difficulty\n\n"
         "Written by `tether_solve --table docs/difficulty.md` (run from the build tree): for each "
         "level in play order, the shortest way to finish it that the solver found by playing the "
         "game headless (taps, and views that line up perspective antennas), and how many of the "
         "moves open at the start cost a life. Positions 0 to 18 have one life, 19 to 44 two, "
         "45 on three.\n\n"
         "| Level | Position | Lives | Hooks | Shortest solution | Losing first moves | States explored |\n"
         "|---|---|---|---|---|---|---|\n";
  for (const SolveResult& r : results) {
    out << "| " << r.level << " | " << r.position << " | " << r.lives << " | " << r.hooks << " | ";
    if (!r.error.empty())
      out << "error: " << r.error;
    else if (r.solvable)
      out << r.actions.size();
    else
      out << "none";
    out << " | " << r.losingFirstMoves << " of " << r.firstMoves << " | " << r.statesExplored
        << " |\n";
  }
  return out.str();
}

bool writeDifficultyTable(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                          std::string* error) {
  const std::string problem = platform::writeFileAtomically(file, difficultyTable(results));
  if (problem.empty()) return true;
  if (error) *error = problem;
  return false;
}

}  // namespace content
