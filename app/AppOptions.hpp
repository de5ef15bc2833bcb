#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of the program.
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  bool drawEveryFrame = false;
  bool trace = false;
  bool stats = false;               // print frame figures at exit
  int frames = -1;                  // run until quit when negative
  float frameTime = 1.f / 60.f;     // exact frame time of headless runs
  bool exactFrameTime = false;      // windowed runs too keep the exact frame time
  std::string scene = "Main";
  std::string dataDir;              // empty: the platform's user data folder
  std::string scriptPath;
  std::string screenshotPath;
  int screenshotFrame = -1;         // -1: the last frame
  int width = 1280, height = 720;
  int solve = 0;                    // > 0: prove the first N levels headless and print how
  bool help = false;
  bool demoPublisher = false;       // the publisher stand-in with its placeholder screens
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // one line, set when options is empty
};

[[nodiscard]] ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
