#pragma once
#include <filesystem>

#include "game/levels/HintSolver.hpp"

namespace game {

// The shipped game's hint solver: a level's table (HintTable), read from `folder`/<level>.json
// on the worker the first time the level asks and kept for the next asks. A table that is
// missing or damaged gives its error once, and no hint for that level. With `scenes`, a table
// made from another version of the level's scene file (`scenes`/<level>.json) is stale: its
// error once, and no hint rather than a wrong one. (Tests' levels built in code have no file.)
HintSolver::Solve hintsFromTables(std::filesystem::path folder, std::filesystem::path scenes = {});

}  // namespace game
