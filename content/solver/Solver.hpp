#pragma once
#include <string>
#include <vector>

#include "content/solver/Action.hpp"
#include "content/solver/SolverLevel.hpp"
#include "content/solver/StateSpace.hpp"
#include "platform/core/Engine.hpp"

namespace content {

class JobTokens;

struct SolverOptions {
  // See ReplaySettings::frameTime.
  float frameTime = platform::Engine::kPhysicsStep;
  // Follow a forced move alone (see SafeMoves); off, every move of every state is searched.
  bool followForcedMoves = true;
  // Breadth first, for a shortest solution (which may lose lives). Off, a solution that loses no
  // life, not always a shortest one, found in far fewer states and moves: the state with fewest
  // hooks left goes first, and a tap that costs a life is cut short and its state dropped.
  bool shortest = true;
  // A level with more distinct states than this is given up (and reported as an error).
  int maxStates = 20000;
  // Also explore every reachable state for the difficulty measure.
  bool measure = false;
  // Worlds the full search plays in at once; with `tokens`, one and one more per token taken.
  int jobs = 1;
  const JobTokens* tokens = nullptr;
};

struct SolveResult {
  std::string level;
  int position = 0;
  bool solvable = false;
  // A way to finish the level (a shortest one, see SolverOptions::shortest), as the player would do it.
  ActionList actions;
  std::vector<std::string> solution;
  int lives = 0;
  int hooks = 0;
  // Moves possible from the start, and how many of them cost a life.
  int firstMoves = 0;
  int losingFirstMoves = 0;
  int statesExplored = 0;
  Difficulty difficulty;
  // Why the level could not be searched (a broken level, a move that never settles).
  std::string error;
  // Warning and error lines the game logged while playing the level, each once.
  std::vector<std::string> logProblems;
};

// A search over what the player can change, each move played in the real game headless from a
// snapshot of its state's world: the first state with no hook left, reached with a life to spare,
// gives the solution (breadth first, a shortest one; see SolverOptions::shortest).
SolveResult solve(const SolverLevel& level, const SolverOptions& options = {});

// Every state reachable from the level's start (for the difficulty measure, and for the next safe
// move from a live state: StateSpace::find with the live game's state key). False with `error`.
bool exploreLevel(const SolverLevel& level, const SolverOptions& options, StateSpace* space,
                  std::string* error);

}  // namespace content
