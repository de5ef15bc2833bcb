// Runs the program headless on a small level with a play script and checks its trace line for
// line: the trace is what bug reports and replays are compared by.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.hpp"
#include "app/Trace.hpp"
#include "game/GameComponents.hpp"
#include "tests/game/TestWorld.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneWriter.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/core/ScopedAssetsRoot.hpp"

namespace fs = std::filesystem;

namespace {

// An assets folder with the shipped materials and sounds and one level of our own.
fs::path makeAssets(const fs::path& dir) {
  const fs::path assets = dir / "assets";
  fs::create_directories(assets / "scenes");
  const fs::path shipped = platform::assetsRoot();
  fs::create_directory_symlink(shipped / "materials", assets / "materials");
  fs::create_directory_symlink(shipped / "audio", assets / "audio");

  platform::ComponentRegistry registry;
  platform::registerPlatformComponents(registry);
  game::RegisterGameComponents(registry);
  platform::SceneResources resources = platform::makeSceneResources();
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("TraceLevel");
  game::testing::buildWiredLevel(scene);
  std::string error;
  EXPECT_TRUE(platform::SceneWriter(registry, resources)
                  .write(scene, (assets / "scenes" / "TraceLevel.json").string(), &error))
      << error;
  return assets;
}

std::string readAll(std::FILE* f) {
  std::rewind(f);
  std::string out;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, f)) out.append(buffer, n);
  return out;
}

}  // namespace

TEST(Trace, ScriptedTapOnALevelAlone) {
  const fs::path dir = fs::temp_directory_path() / ("tether-trace-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path assets = makeAssets(dir);
  platform::ScopedAssetsRoot root(assets);
  std::ofstream(dir / "play.txt") << "# tap the starter once the level is ready\n"
                                     "1.0 tap Button\n"
                                     "3.0 stop\n";

  app::AppOptions options;
  options.headless = true;
  options.trace = true;
  options.scene = "TraceLevel";
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "play.txt").string();
  std::FILE* out = std::tmpfile();
  ASSERT_EQ(app::runGame(options, out), 0);
  const std::string trace = readAll(out);
  std::fclose(out);
  fs::remove_all(dir);

  // A level alone is silent and never finishes; the hook slides out and goes.
  EXPECT_EQ(trace,
            "     1     0.017  scene loaded \"TraceLevel\"\n"
            "    60     1.000  tap \"Button\"\n"
            "    95     1.583  deactivated \"Level/Hook/End/Cylinder\"\n"
            "   107     1.783  deactivated \"Level/Hook\"\n");
}

TEST(Trace, AStartSceneThatCannotLoadEndsTheRunWithOneErrorLine) {
  app::AppOptions options;
  options.headless = true;
  options.scene = "NoSuchScene";
  options.dataDir = (fs::temp_directory_path() / ("tether-nosuch-" + std::to_string(::getpid()))).string();
  platform::log::Capture log;
  EXPECT_EQ(app::runGame(options, stdout), 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("NoSuchScene.json"), std::string::npos) << log.lines()[0];
  fs::remove_all(options.dataDir);
}

// A folder in the script's place is not an empty script: the run does not start.
TEST(Trace, AScriptThatIsAFolderEndsTheRunWithOneErrorLine) {
  const fs::path dir = fs::temp_directory_path() / ("tether-script-" + std::to_string(::getpid()));
  fs::create_directories(dir / "play");
  app::AppOptions options;
  options.headless = true;
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "play").string();
  platform::log::Capture log;
  platform::log::setQuiet(true);
  EXPECT_EQ(app::runGame(options, stdout), 2);
  platform::log::setQuiet(false);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error: cannot read script " + (dir / "play").string() +
                                                  " (Is a directory)"});
  fs::remove_all(dir);
}

// Quote marks and line breaks inside a traced name cannot end its quotes or start a new event.
TEST(Trace, QuotesTheQuoteMarksAndLineBreaksOfWhatItPrints) {
  platform::Engine engine;
  auto& services = engine.addSystem<platform::RecordingSystemServices>();
  std::FILE* out = std::tmpfile();
  {
    app::Trace trace(engine, out);
    trace.attachServices(services);
    services.openUrl("https://a.example/?q=\"x\"");
    services.quit();
    platform::log::setQuiet(true);
    platform::log::error("value of \"a\nb\" is \\ wrong");
    platform::log::setQuiet(false);
  }
  EXPECT_EQ(readAll(out),
            "     0     0.000  open url \"https://a.example/?q=\\\"x\\\"\"\n"
            "     0     0.000  quit\n"
            "     0     0.000  error \"value of \\\"a\\nb\\\" is \\\\ wrong\"\n");
  std::fclose(out);
}
