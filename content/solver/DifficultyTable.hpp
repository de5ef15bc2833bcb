#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/Solver.hpp"

namespace content {

// −log10 of the chance that a random player finishes, two decimals ("never" when none does).
std::string randomPlay(const Difficulty& d);

// A Markdown table of the levels in order: lives, hooks, shortest solution, losing first moves.
std::string difficultyTable(const std::vector<SolveResult>& results);

// Writes the table to `file` (through a temporary file, so a failed write loses nothing).
[[nodiscard]] bool writeDifficultyTable(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                          std::string* error);

}  // namespace content
