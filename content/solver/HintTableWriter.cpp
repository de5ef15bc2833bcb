/*
 * Explores a level's states, then records a hint for each one under its key. The state space knows
 * buttons and views only by number, so a replay world started on the same level supplies their
 * paths.
 */
#include "content/solver/HintTableWriter.hpp"

#include <fstream>
#include <sstream>

#include "content/solver/ReplayWorld.hpp"
#include "content/solver/StateSpace.hpp"

namespace content {

namespace {
// Moves to the end along the safe way that starts with `first` from `state`.
int stepsToEnd(const StateSpace& space, int state, Action first) {
  const auto& states = space.states();
  int steps = 0;
  // Counts the move just taken, then asks for the next safe one from where it leads; a negative
  // target ends the walk. The bound stops a walk that revisits states, since a way without repeats
  // needs no more moves than there are states.
  for (Action next = first; steps <= static_cast<int>(states.size());) {
    ++steps;
    int to = StateSpace::kFinished;
    for (const StateSpace::Move& move : states[static_cast<std::size_t>(state)].moves)
      if (move.action == next && move.livesLost == 0) to = move.to;
    if (to < 0 || !space.nextSafeMove(to, 1, &next)) break;
    state = to;
  }
  return steps;
}
}  // namespace

bool makeHintTable(const SolverLevel& level, const SolverOptions& options, game::HintTable* table,
                   std::string* error) {
  StateSpace space;
  if (!exploreLevel(level, options, &space, error)) return false;
  // A world at the level's start names the buttons and antennas the moves refer to by number.
  ReplaySettings settings;
  settings.frameTime = options.frameTime;
  ReplayWorld names(level, settings);
  // Both failure returns come before the first write to `table`, so a failed call leaves it
  // unchanged.
  if (!names.start(error)) return false;
  table->level = level.name;
  for (int s = 0; s < static_cast<int>(space.states().size()); ++s) {
    game::HintTable::Hint hint;
    Action first;
    if (space.nextSafeMove(s, 1, &first)) {
      hint.safeWayLeft = true;
      hint.button = names.buttonPath(first.button);
      if (first.view != Action::kKeepView)
        std::tie(hint.viewFrom, hint.viewTo) = names.viewAntennaPaths(first.view);
      hint.steps = stepsToEnd(space, s, first);
    }
    // States with no safe way are added too, with the hint's defaults.
    table->add(space.states()[static_cast<std::size_t>(s)].key, hint);
  }
  return true;
}

std::string sceneFileDigest(const std::filesystem::path& sceneFile) {
  std::ifstream in(sceneFile, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return game::HintTable::digest(text.str());
}

}  // namespace content
