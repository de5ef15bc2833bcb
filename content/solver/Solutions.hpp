#pragma once
#include <cstdio>
#include <filesystem>
#include <vector>

#include "content/solver/SolverLevel.hpp"
#include "platform/core/Assets.hpp"

namespace content {

// The play command without a display: solves the first `count` levels of the main scene's list
// headless, from the scene files the game loads, and prints each level finished with its
// solution. False (with a line on `out`) when a level cannot be read or is not finished.
bool printSolutions(int count, const std::filesystem::path& scenesDir = platform::assetsRoot() / "scenes",
                    std::FILE* out = stdout);

// The same for levels at hand, in their order.
bool printSolutions(const std::vector<SolverLevel>& levels, std::FILE* out);

}  // namespace content
