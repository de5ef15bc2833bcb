#pragma once
// The shipped game played headless through a script, resumed at a level, with its trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Game.hpp"

namespace app::testing {

// Runs `script` on the shipped game resumed at level position `current` (with `max` reached)
// and returns the trace from the script's first action on.
inline std::string traceFromFirstAction(const std::string& script, int current, int max) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tether-play-buttons-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.json")
      << "{\"current\": " << current << ", \"max\": " << max << "}\n";
  std::ofstream(dir / "play.txt") << script;

  app::AppOptions options;
  options.headless = true;
  options.trace = true;
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "play.txt").string();
  std::FILE* out = std::tmpfile();
  EXPECT_EQ(app::runGame(options, out), 0);
  std::rewind(out);
  std::string trace;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) trace.append(buffer, n);
  std::fclose(out);
  std::filesystem::remove_all(dir);
  const std::size_t first = trace.find("  tap");
  return first == std::string::npos ? "" : trace.substr(trace.rfind('\n', first) + 1);
}

}  // namespace app::testing
