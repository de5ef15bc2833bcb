#pragma once
#include <cstdio>
#include <vector>

#include "content/solver/LevelFiles.hpp"
#include "content/solver/SolverLevel.hpp"

namespace content {

// The play command without a display: solves the first `count` shipped levels headless, from
// their scene files, and prints each level finished with its solution. False (with a line on
// `out`) when a level cannot be read or is not finished.
bool printSolutions(int count, const LevelPlaces& places, std::FILE* out = stdout);

// The same for levels at hand, in their order.
bool printSolutions(const std::vector<SolverLevel>& levels, std::FILE* out);

}  // namespace content
