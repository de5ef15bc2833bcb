// The shipped main scene played headless through scripts that press the buttons around the
// puzzle; the trace from the first press on is what a player would notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Game.hpp"

namespace fs = std::filesystem;

namespace {

// Runs `script` on the shipped game resumed at level position `current` (with `max` reached)
// and returns the trace from the script's first action on.
std::string traceFromFirstAction(const std::string& script, int current, int max) {
  const fs::path dir = fs::temp_directory_path() / ("tether-play-buttons-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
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
  fs::remove_all(dir);
  const std::size_t first = trace.find("  tap");
  return first == std::string::npos ? "" : trace.substr(trace.rfind('\n', first) + 1);
}

}  // namespace

// The second press falls inside the restart and is refused without a sound; the level loads
// again 2.6 s after the first, with no life lost and no level number shown.
TEST(PlayButtonsTrace, RestartReloadsTheLevelAndRefusesAPressMeanwhile) {
  EXPECT_EQ(traceFromFirstAction("3 ui Restart\n3.2 ui Restart\n7 stop\n", 1, 1),
            "   180     3.000  tap ui \"Restart\"\n"
            "   181     3.017  sound \"level-swap-click\"\n"
            "   192     3.200  tap ui \"Restart\"\n"
            "   337     5.617  destroyed \"Level\"\n"
            "   337     5.617  destroyed \"LevelCamera\"\n"
            "   337     5.617  scene unloaded \"Order\"\n"
            "   338     5.633  scene loaded \"Order\"\n"
            "   338     5.633  setting \"current\" = 1\n");
}
