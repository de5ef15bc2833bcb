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
  std::set<std::string> problems;
  const int listener =
      platform::log::addListener([&problems](platform::log::Level l, std::string_view line) {
        if (l != platform::log::Level::Info) problems.emplace(line);
      });
  Search(level, options, result).run();
  platform::log::removeListener(listener);
  result.logProblems.assign(problems.begin(), problems.end());
  return result;
}

}  // namespace content
