#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/Solver.hpp"

namespace content {

// The measure over the positions, one column per level from the left, each panel titled and its
// scale written at the left: at the top, random play (purple, -log10 of the chance that random
// taps finish); below it, reachable states (blue) with the dead ones over them (red) on a scale
// of powers of ten; at the bottom, the shortest solution (grey, 4 pixels a move) and the
// decisions on it (orange). Dark lines stand where the lives change; positions every ten levels.
bool writeDifficultyPlot(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                         std::string* error);

}  // namespace content
