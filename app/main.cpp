/*
 * Parses the command line and picks one outcome: the error and usage with status 2 for bad
 * options, usage with 0 for help, solutions with 0 or 1, or the game's own result.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.hpp"
#include "app/Game.hpp"
#include "content/solver/Solutions.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "tether: %s\n%s", parsed.error.c_str(), app::usage().c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options->solve > 0) return content::printSolutions(parsed.options->solve) ? 0 : 1;
  return app::runGame(*parsed.options, stdout);
}
