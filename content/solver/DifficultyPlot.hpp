#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/Solver.hpp"

namespace content {

// The measure over the positions, one column per level from the left: above, reachable states
// (blue) with the dead ones over them (red) on a scale of powers of ten (grey lines at 1, 10,
// 100, ...); below, the shortest solution (grey, 4 pixels a move, a line every 5 moves) and
// the decisions on it (orange). Dark lines stand where the lives change; ticks every ten levels.
bool writeDifficultyPlot(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                         std::string* error);

}  // namespace content
