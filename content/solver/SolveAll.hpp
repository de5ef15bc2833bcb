#pragma once
#include <vector>

#include "content/solver/Solver.hpp"

namespace content {

// Solves every level, in `jobs` worker processes (the game keeps process-wide state, so workers
// are processes, not threads), each taking the next level when it is done with one; a level's full
// search plays in as many worlds at once as there are jobs left idle. Results come back in the
// order of `levels`.
std::vector<SolveResult> solveAll(const std::vector<SolverLevel>& levels, const SolverOptions& options,
                                  int jobs);

}  // namespace content
