// tether_solve [levels...] [--scenes DIR] [--assets DIR] [--table FILE] [--jobs N] [--frame-time S]
// Proves levels by playing them headless; exits 1 when a level cannot be finished.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/DifficultyTable.hpp"
#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/SolveAll.hpp"
#include "platform/render/Materials.hpp"

namespace {

struct Options {
  std::vector<std::string> levels;
  std::filesystem::path scenes = std::filesystem::path(TETHER_BINARY_DIR) / "assets" / "scenes";
  std::filesystem::path assets = std::filesystem::path(TETHER_SOURCE_DIR) / "assets";
  std::filesystem::path table;
  int jobs = 2;
  content::SolverOptions solver;
};

bool parse(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--scenes" && hasValue) {
      options->scenes = argv[++i];
    } else if (arg == "--assets" && hasValue) {
      options->assets = argv[++i];
    } else if (arg == "--table" && hasValue) {
      options->table = argv[++i];
    } else if (arg == "--jobs" && hasValue) {
      options->jobs = std::atoi(argv[++i]);
    } else if (arg == "--frame-time" && hasValue) {
      options->solver.frameTime = std::strtof(argv[++i], nullptr);
    } else if (!arg.empty() && arg[0] != '-') {
      options->levels.push_back(arg);
    } else {
      std::fprintf(stderr, "tether_solve: unknown or incomplete option \"%s\"\n", arg.c_str());
      return false;
    }
  }
  if (options->jobs < 1 || options->solver.frameTime <= 0) {
    std::fprintf(stderr, "tether_solve: --jobs needs a whole number from 1, --frame-time a time above 0\n");
    return false;
  }
  return true;
}

// Positions come from the level list when there is one, else from the order given.
bool gatherLevels(const Options& options, std::vector<content::SolverLevel>* levels) {
  std::string error;
  const std::vector<std::string> list = content::levelList(options.scenes, &error);
  if (list.empty() && options.levels.empty()) {
    std::fprintf(stderr, "tether_solve: %s\n", error.c_str());
    return false;
  }
  const std::vector<std::string>& names = options.levels.empty() ? list : options.levels;
  for (std::size_t i = 0; i < names.size(); ++i) {
    int position = static_cast<int>(i);
    for (std::size_t p = 0; p < list.size(); ++p)
      if (list[p] == names[i]) position = static_cast<int>(p);
    content::SolverLevel level;
    if (!content::levelFromFile(options.scenes / (names[i] + ".json"), position, &level, &error)) {
      std::fprintf(stderr, "tether_solve: %s\n", error.c_str());
      return false;
    }
    levels->push_back(std::move(level));
  }
  return true;
}

void report(const content::SolveResult& r) {
  for (const std::string& line : r.logProblems) std::printf("%s: log: %s\n", r.level.c_str(), line.c_str());
  if (!r.error.empty()) {
    std::printf("%s (position %d): ERROR %s\n", r.level.c_str(), r.position, r.error.c_str());
    return;
  }
  if (!r.solvable) {
    std::printf("%s (position %d): NO SOLUTION with %d lives (%d states)\n", r.level.c_str(),
                r.position, r.lives, r.statesExplored);
    return;
  }
  std::printf("%s (position %d): %zu moves, %d of %d first moves lose a life, %d states\n",
              r.level.c_str(), r.position, r.solution.size(), r.losingFirstMoves, r.firstMoves,
              r.statesExplored);
  for (const std::string& move : r.solution) std::printf("  %s\n", move.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) return 2;
  platform::Materials::setAssetRoot(options.assets);
  std::vector<content::SolverLevel> levels;
  if (!gatherLevels(options, &levels)) return 2;

  const auto began = std::chrono::steady_clock::now();
  std::vector<content::SolveResult> results;
  {
    const content::QuietLog quiet;
    results = content::solveAll(levels, options.solver, options.jobs);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  int failed = 0;
  for (const content::SolveResult& r : results) {
    report(r);
    if (!r.error.empty() || !r.solvable) ++failed;
  }
  std::printf("%zu levels, %d not finished, %.1f s with %d jobs\n", results.size(), failed, seconds,
              options.jobs);
  if (!options.table.empty()) {
    std::string error;
    if (!content::writeDifficultyTable(options.table, results, &error)) {
      std::fprintf(stderr, "tether_solve: %s\n", error.c_str());
      return 2;
    }
  }
  return failed == 0 ? 0 : 1;
}
