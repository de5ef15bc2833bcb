#pragma once
#include <filesystem>
#include <string>

#include "content/solver/Solver.hpp"
#include "game/levels/HintTable.hpp"

namespace content {

// A level's hint table from every state the player can reach (exploreLevel): per state, the
// first move of a shortest way to finish that costs no life, or that there is none. False with
// `error` when the level cannot be explored.
bool makeHintTable(const SolverLevel& level, const SolverOptions& options, game::HintTable* table,
                   std::string* error);

// The digest a table keeps of the scene file it was made from; empty when it cannot be read.
std::string sceneFileDigest(const std::filesystem::path& sceneFile);

}  // namespace content
