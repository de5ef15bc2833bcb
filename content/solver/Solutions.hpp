#pragma once
#include <cstdio>
#include <filesystem>
#include <vector>

#include "content/solver/SolverLevel.hpp"

namespace content {

// The play command without a display: solves the first `count` levels of the level list in
// `scenesDir` headless and prints each level finished with its solution. False (with a line on
// `out`) when a level cannot be read or is not finished.
bool printSolutions(int count, const std::filesystem::path& scenesDir, std::FILE* out = stdout);

// The same for levels at hand, in their order.
bool printSolutions(const std::vector<SolverLevel>& levels, std::FILE* out);

}  // namespace content
