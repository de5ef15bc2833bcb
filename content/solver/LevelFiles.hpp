#pragma once
// Shipped levels as the solver reads them: scene files in a folder, in the level manager's order.
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/SolverLevel.hpp"

namespace content {

// A level built from its scene file (read once, loaded afresh for every replay).
// False with one error line when the file cannot be read.
bool levelFromFile(const std::filesystem::path& sceneFile, int position, SolverLevel* level,
                   std::string* error);

// The level manager's `scenes` in the main scene file "Main.json" of `scenesDir`;
// empty with one error line when there is no such list.
std::vector<std::string> levelList(const std::filesystem::path& scenesDir, std::string* error);

}  // namespace content
