// Proves levels (all of the level list when none is named) by playing their scene files headless,
// or their sources with --sources; exits 1 when a level cannot be finished. A file (a scene .json
// or a source .level, such as a generated level) is played at list position --position (0).
// With --table, every reachable state is explored too, for the difficulty measure, and the
// table's plot is written beside it (the table's name with .png). A level is proven by a solution
// that loses no life, found fewest hooks first, which is not always a shortest one; --shortest
// (and --table, whose measure walks it) searches breadth first for one, lives lost or not.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "content/solver/DifficultyPlot.hpp"
#include "content/solver/DifficultyTable.hpp"
#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/SolveAll.hpp"
#include "content/solver/ToolHelp.hpp"
#include "platform/core/Assets.hpp"

namespace {

double cpuSeconds(const rusage& usage) {
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr const char* kUsage =
    "usage: tether_solve [levels...] [files...] [--table FILE] [--jobs N] [--sources] [--scenes DIR]\n"
    "                    [--levels DIR] [--frame-time S] [--full-search] [--shortest] [--position N]\n"
    "Proves levels (all of the level list when none is named) by their scene files, or their\n"
    "sources with --sources; a scene .json or source .level file plays at list position --position.\n"
    "--table FILE also explores every reachable state and writes the difficulty table and its plot.\n"
    "--shortest searches breadth first for a shortest solution. Exits 1 when a level cannot be finished.\n";

struct Options {
  std::vector<std::string> levels;
  std::vector<std::filesystem::path> files;
  int position = 0;
  // The game's own scene files, and the sources in the tree the tool was built from.
  content::LevelPlaces places{platform::assetsRoot() / "scenes",
                              std::filesystem::path(TETHER_SOURCE_DIR) / "content" / "levels"};
  content::LevelForm form = content::LevelForm::SceneFile;
  std::filesystem::path table;
  int jobs = 2;
  content::SolverOptions solver{.shortest = false};
};

// The bounds keep a mistyped value from becoming another one ("1e3" read as 1) or from asking
// for more than a machine has.
constexpr long kMostJobs = 256;
constexpr long kLastPosition = 9999;

// All of `text` as a whole number from `low` to `high`.
bool wholeNumber(const char* text, long low, long high, int* out) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || n < low || n > high) return false;
  *out = static_cast<int>(n);
  return true;
}

bool parse(int argc, char** argv, Options* options) {
  bool inRange = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--scenes" && hasValue) {
      options->places.scenesDir = argv[++i];
    } else if (arg == "--levels" && hasValue) {
      options->places.sourcesDir = argv[++i];
    } else if (arg == "--full-search") {
      options->solver.followForcedMoves = false;
    } else if (arg == "--shortest") {
      options->solver.shortest = true;
    } else if (arg == "--sources") {
      options->form = content::LevelForm::Source;
    } else if (arg == "--table" && hasValue) {
      options->table = argv[++i];
      options->solver.measure = true;
      options->solver.shortest = true;
    } else if (arg == "--jobs" && hasValue) {
      inRange = wholeNumber(argv[++i], 1, kMostJobs, &options->jobs) && inRange;
    } else if (arg == "--frame-time" && hasValue) {
      options->solver.frameTime = std::strtof(argv[++i], nullptr);
    } else if (arg == "--position" && hasValue) {
      inRange = wholeNumber(argv[++i], 0, kLastPosition, &options->position) && inRange;
    } else if (arg.ends_with(".json") || arg.ends_with(".level")) {
      options->files.push_back(arg);
    } else if (!arg.empty() && arg[0] != '-') {
      options->levels.push_back(arg);
    } else {
      std::fprintf(stderr, "tether_solve: unknown or incomplete option \"%s\"\n", arg.c_str());
      return false;
    }
  }
  if (!inRange || !(options->solver.frameTime >= 0.001f && options->solver.frameTime <= 1)) {
    std::fprintf(stderr,
                 "tether_solve: --jobs needs a whole number from 1 to %ld, --position one from 0 to "
                 "%ld, --frame-time seconds from 0.001 to 1\n",
                 kMostJobs, kLastPosition);
    return false;
  }
  return true;
}

void report(const content::SolveResult& r, bool shortest) {
  for (const std::string& line : r.logProblems) std::printf("%s: log: %s\n", r.level.c_str(), line.c_str());
  if (!r.error.empty()) {
    std::printf("%s (position %d): ERROR %s\n", r.level.c_str(), r.position, r.error.c_str());
    return;
  }
  if (!r.solvable) {
    std::printf("%s (position %d): NO SOLUTION %s %d lives (%d states)\n", r.level.c_str(),
                r.position, shortest ? "with" : "without losing any of its", r.lives,
                r.statesExplored);
    return;
  }
  std::printf("%s (position %d): %zu %s, %d of %d first moves lose a life, %d states\n",
              r.level.c_str(), r.position, r.solution.size(), r.solution.size() == 1 ? "move" : "moves",
              r.losingFirstMoves, r.firstMoves, r.statesExplored);
  for (const std::string& move : r.solution) std::printf("  %s\n", move.c_str());
  const content::Difficulty& d = r.difficulty;
  if (!d.error.empty())
    std::printf("  measure: %s\n", d.error.c_str());
  else if (d.measured)
    std::printf("  measure: %d reachable states, %d dead, %d decisions, random play %s, %d trap buttons, %d views\n",
                d.reachable, d.dead, d.decisions, content::randomPlay(d).c_str(), d.trapButtons, d.views);
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  if (content::asksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  if (!parse(argc, argv, &options)) return 2;
  std::vector<content::SolverLevel> levels;
  std::string error;
  const bool fromList = options.files.empty() || !options.levels.empty();
  if (fromList && !content::readLevels(options.places, options.form, options.levels, -1, &levels, &error)) {
    std::fprintf(stderr, "tether_solve: %s\n", error.c_str());
    return 2;
  }
  for (const std::filesystem::path& file : options.files) {
    content::SolverLevel level;
    const bool read = file.extension() == ".json"
                          ? content::levelFromFile(file, options.position, &level, &error)
                          : content::levelFromSource(file, options.position, &level, &error);
    if (!read) {
      std::fprintf(stderr, "tether_solve: %s\n", error.c_str());
      return 2;
    }
    levels.push_back(std::move(level));
  }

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
    report(r, options.solver.shortest);
    if (!r.error.empty() || !r.solvable) ++failed;
  }
  std::printf("%zu levels, %d not finished, %.1f s with %d jobs\n", results.size(), failed, seconds,
              options.jobs);
  if (!options.table.empty()) {
    std::filesystem::path plot = options.table;
    plot.replace_extension(".png");
    if (!content::writeDifficultyTable(options.table, results, &error) ||
        !content::writeDifficultyPlot(plot, results, &error)) {
      std::fprintf(stderr, "tether_solve: %s\n", error.c_str());
      return 2;
    }
  }
  // Every process is waited for by now, so the children's times hold all the workers' and worlds'.
  rusage own{}, children{};
  ::getrusage(RUSAGE_SELF, &own);
  ::getrusage(RUSAGE_CHILDREN, &children);
  std::printf("wall %.1f s, CPU %.1f s (all processes)\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
              cpuSeconds(own) + cpuSeconds(children));
  return failed == 0 ? 0 : 1;
}
