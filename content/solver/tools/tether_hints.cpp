// tether_hints [levels...] [--out DIR] [--scenes DIR] [--jobs N]
// Writes the hint table of each level (all of the level list when none is named) from its scene
// file as the build writes it, as DIR/<level>.json (the source tree's assets/hints by default).
// Exits 1 when a level cannot be explored.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/HintTableWriter.hpp"
#include "content/solver/JobTokens.hpp"
#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "platform/core/Assets.hpp"
#include "platform/services/AtomicFile.hpp"

namespace {

struct Options {
  std::vector<std::string> levels;
  std::filesystem::path out = std::filesystem::path(TETHER_SOURCE_DIR) / "assets" / "hints";
  content::LevelPlaces places{platform::assetsRoot() / "scenes", {}};
  int jobs = 2;
};

bool parse(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      options->out = argv[++i];
    } else if (arg == "--scenes" && hasValue) {
      options->places.scenesDir = argv[++i];
    } else if (arg == "--jobs" && hasValue) {
      options->jobs = std::atoi(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-') {
      options->levels.push_back(arg);
    } else {
      std::fprintf(stderr, "tether_hints: unknown or incomplete option \"%s\"\n", arg.c_str());
      return false;
    }
  }
  if (options->jobs < 1) {
    std::fprintf(stderr, "tether_hints: --jobs needs a whole number from 1\n");
    return false;
  }
  return true;
}

// One level, in a process of its own (the game keeps process-wide state); its full search plays
// in more worlds at once while there are jobs left idle.
[[noreturn]] void writeTable(const content::SolverLevel& level, const Options& options,
                             const content::JobTokens& tokens) {
  const auto began = std::chrono::steady_clock::now();
  game::HintTable table;
  std::string error;
  bool made = false;
  {
    const content::QuietLog quiet;
    made = content::makeHintTable(level, {.jobs = options.jobs, .tokens = &tokens}, &table, &error);
  }
  const std::filesystem::path file = options.out / (level.name + ".json");
  table.sceneDigest = content::sceneFileDigest(options.places.scenesDir / (level.name + ".json"));
  if (made) {
    error = platform::writeFileAtomically(file, table.toJson());
    made = error.empty();
  }
  if (!made) {
    std::printf("%s: ERROR %s\n", level.name.c_str(), error.c_str());
    std::fflush(stdout);
    ::_exit(1);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%s: %zu states, %.1f s\n", level.name.c_str(), table.size(), seconds);
  std::fflush(stdout);
  ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, &options)) return 2;
  std::vector<content::SolverLevel> levels;
  std::string error;
  if (!content::readLevels(options.places, content::LevelForm::SceneFile, options.levels, -1,
                           &levels, &error)) {
    std::fprintf(stderr, "tether_hints: %s\n", error.c_str());
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  const content::JobTokens tokens(options.jobs - std::min(options.jobs, static_cast<int>(levels.size())));
  std::fflush(nullptr);
  int running = 0;
  int failed = 0;
  const auto reap = [&] {
    int status = 0;
    if (::wait(&status) > 0) {
      --running;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
  };
  for (const content::SolverLevel& level : levels) {
    if (running == options.jobs) reap();
    const pid_t pid = ::fork();
    if (pid == 0) writeTable(level, options, tokens);
    if (pid < 0) {
      std::fprintf(stderr, "tether_hints: cannot start a process for %s\n", level.name.c_str());
      ++failed;
      continue;
    }
    ++running;
  }
  // With every level started, a job that ends goes to the searches still under way.
  while (running > 0) {
    reap();
    tokens.giveBack(1);
  }
  std::printf("%zu levels, %d failed\n", levels.size(), failed);
  return failed == 0 ? 0 : 1;
}
