/*
 * Explores the states of a level source, finds a way through that loses no life, then replays the
 * level to word that way as source steps and to look for a trap. proveCandidate drives this: the
 * solver fills a StateSpace, safeWay walks it, and addSteps turns described actions into ids. A
 * log listener runs beside all of it, so a warning at any stage refuses the level.
 */
#include "content/generator/CandidateProof.hpp"

#include <string_view>

#include "content/levels/LevelBuilder.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "content/solver/Solver.hpp"
#include "content/solver/StateSpace.hpp"
#include "platform/core/Log.hpp"

namespace content {

namespace {

// "Level/Button b" -> "b": the source id in a built object's path.
std::string idIn(const std::string& path, const std::string& kind) {
  const std::size_t at = path.rfind(kind + " ");
  // The last match counts, and a path without the kind comes back whole.
  return at == std::string::npos ? path : path.substr(at + kind.size() + 1);
}

// ReplayWorld::describe's "view <near> -> <far>, tap <button>" as source steps.
void addSteps(const std::string& described, std::vector<std::string>* steps) {
  const std::size_t tap = described.rfind("tap ");
  if (described.starts_with("view ")) {
    const std::size_t arrow = described.find(" -> ");
    const std::string near = described.substr(5, arrow - 5);
    const std::string far = described.substr(arrow + 4, described.find(", tap ") - arrow - 4);
    steps->push_back("view:" + idIn(near, "Antena") + "," + idIn(far, "Antena"));
  }
  steps->push_back(idIn(described.substr(tap + 4), "Button"));
}

bool costsLife(const StateSpace::Move& move) {
  // Losing the last life is also told by the destination, so both are checked.
  return move.livesLost > 0 || move.to == StateSpace::kLastLifeLost;
}

// A shortest way from the start that loses no life, or false.
bool safeWay(const StateSpace& space, ActionList* way) {
  int state = 0;
  // The bound ends a walk that goes in circles: with 10 states it gives up after 11 steps.
  for (std::size_t steps = 0; steps <= space.states().size(); ++steps) {
    Action next;
    if (!space.nextSafeMove(state, space.startLives(), &next)) return false;
    way->push_back(next);
    for (const StateSpace::Move& move : space.states()[static_cast<std::size_t>(state)].moves)
      if (move.action == next && !costsLife(move)) {
        // kFinished is a marker and not an index, so it must be caught before state is used to
        // look up moves.
        if (move.to == StateSpace::kFinished) return true;
        state = move.to;
        break;
      }
  }
  return false;
}

}  // namespace

CandidateProof proveCandidate(const LevelSource& source, int position, int maxStates) {
  CandidateProof proof;
  const SolverLevel level{"Candidate", position, [source](platform::Scene& scene, std::string*) {
                            buildLevel(scene, source);
                            return true;
                          }};
  // A level the game warns about (a cable that reaches nothing, a piece out of place) is no candidate.
  std::string problem;
  // The listener refers to the local problem, so every return below must go through done, which
  // removes it. Only the first line that is not Info is kept.
  const int listener = platform::log::addListener([&problem](platform::log::Level l, std::string_view line) {
    if (l != platform::log::Level::Info && problem.empty()) problem = line;
  });
  const auto done = [&](std::string why) {
    platform::log::removeListener(listener);
    // An error from the solver or the replay comes before a logged line. The measure may be filled
    // in even when the level is refused, so callers must read proven first.
    if (why.empty() && !problem.empty()) why = "the game logged: " + problem;
    proof.why = why;
    proof.proven = why.empty();
    return proof;
  };

  SolverOptions options;
  options.maxStates = maxStates;
  StateSpace space;
  std::string error;
  if (!exploreLevel(level, options, &space, &error)) return done(error);
  ActionList way;
  if (!safeWay(space, &way)) return done("no way to finish it without losing a life");
  const Difficulty difficulty = space.difficulty(way);
  const auto& firstMoves = space.states().front().moves;
  // The values follow the field order of LevelMeasure; the 0 is losingFirstMoves, which the loop
  // below counts, each true adding 1.
  proof.measure = {static_cast<int>(source.hooks.size()), static_cast<int>(way.size()),
                   static_cast<int>(firstMoves.size()), 0, difficulty.reachable, difficulty.dead,
                   difficulty.decisions};
  for (const StateSpace::Move& move : firstMoves) proof.measure.losingFirstMoves += costsLife(move);

  ReplaySettings settings;
  settings.frameTime = options.frameTime;
  // This world is started but never played, so every action is described from the untouched level.
  // The trap search plays each tap in a new world, since playing changes it.
  ReplayWorld reference(level, settings);
  if (!reference.start(&error)) return done(error);
  for (const Action& action : way) addSteps(reference.describe(action), &proof.solution);
  // The trap: a plain first tap that costs a life and leaves every hook in place.
  for (const StateSpace::Move& move : firstMoves) {
    if (!costsLife(move) || move.action.view != Action::kKeepView) continue;
    ReplayWorld world(level, settings);
    if (!world.start(&error)) return done(error);
    const int lives = world.lives(), hooks = world.hooksLeft();
    // From 3 lives and 5 hooks, the tap must leave 2 lives and 5 hooks.
    if (world.play(move.action) == MoveOutcome::Played && world.lives() == lives - 1 &&
        world.hooksLeft() == hooks) {
      // The solution is scratch space here: the tap's step is added, copied to trap and popped, so
      // the way ends as it was.
      addSteps(reference.describe(move.action), &proof.solution);
      proof.trap = proof.solution.back();
      proof.solution.pop_back();
      break;
    }
  }
  // A level without a trap can still be proven; proposeLevels drops it afterwards.
  return done("");
}

// proposeLevels writes this text behind "# " in the source, so it must stay on one line.
std::string describeMeasure(const LevelMeasure& m) {
  return std::to_string(m.hooks) + " hooks, shortest " + std::to_string(m.shortest) + ", " +
         std::to_string(m.losingFirstMoves) + " of " + std::to_string(m.firstMoves) +
         " first moves lose a life, " + std::to_string(m.reachable) + " reachable, " +
         std::to_string(m.dead) + " dead, " + std::to_string(m.decisions) + " decisions";
}

}  // namespace content
