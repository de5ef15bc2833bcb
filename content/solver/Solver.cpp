/*
 * Runs a Search over one level and gathers what it finds. One entry point returns a solution, with
 * the difficulty if asked for; the other fills a StateSpace for the caller.
 */
#include "content/solver/Solver.hpp"

#include <set>
#include <string_view>

#include "content/solver/Search.hpp"
#include "platform/core/Log.hpp"

namespace content {

SolveResult solve(const SolverLevel& level, const SolverOptions& options) {
  SolveResult result;
  result.level = level.name;
  result.position = level.position;
  // A set, so a line logged repeatedly is kept once, and the problems come out sorted rather than
  // in logging order.
  std::set<std::string> problems;
  const int listener =
      platform::log::addListener([&problems](platform::log::Level l, std::string_view line) {
        if (l != platform::log::Level::Info) problems.emplace(line);
      });
  Search search(level, options, result);
  search.run();
  // Only an error skips the measure; an unsolvable level is measured too. When exploring fails,
  // only the difficulty's error is set.
  if (options.measure && result.error.empty()) {
    StateSpace space;
    if (search.explore(&space, &result.difficulty.error))
      result.difficulty = space.difficulty(result.actions);
  }
  platform::log::removeListener(listener);
  result.logProblems.assign(problems.begin(), problems.end());
  return result;
}

bool exploreLevel(const SolverLevel& level, const SolverOptions& options, StateSpace* space,
                  std::string* error) {
  // Serves the search alone: of it, only the error reaches the caller.
  SolveResult result;
  // The full search plays every tap out, and needs only the start's moves played first.
  SolverOptions full = options;
  full.shortest = true;
  Search search(level, full, result);
  search.run(/*rootOnly=*/true);
  if (!result.error.empty()) {
    if (error) *error = result.error;
    return false;
  }
  return search.explore(space, error);
}

}  // namespace content
