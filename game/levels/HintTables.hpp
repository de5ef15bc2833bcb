#pragma once
#include <filesystem>

#include "game/levels/HintSolver.hpp"

namespace game {

// The shipped game's hint solver: a level's table (HintTable), read from `folder`/<level>.json
// on the worker the first time the level asks and kept for the next asks. A table that is
// missing or damaged gives its error once, and no hint for that level.
HintSolver::Solve hintsFromTables(std::filesystem::path folder);

}  // namespace game
