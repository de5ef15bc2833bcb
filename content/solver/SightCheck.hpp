#pragma once
#include <string>
#include <vector>

#include "content/levels/LevelSource.hpp"
#include "content/solver/SolverLevel.hpp"

namespace content {

// What you see is what you tap. Plays `solution` in a fresh headless game of `level` (the
// camera gliding to rest after each move as it does for a player) and lists, one line each:
// - a solution tap on a button of which less than half of the face points (PieceSight) are seen
//   from where the camera stands when it is tapped;
// - at the start view, a drawn piece on which a tap presses a button less than half seen (the
//   press's ray passes through pieces to the buttons behind them).
// False with `error` when the level cannot be played or the solution names what is not there.
[[nodiscard]] bool findSightFaults(const SolverLevel& level, const std::vector<PlayStep>& solution,
                                   std::vector<std::string>* faults, std::string* error);

}  // namespace content
