// Every scene the game ships (the main scene and each level of its list) loads in the real window,
// draws, and leaves no error line behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Runtime.hpp"
#include "content/levels/LevelOrder.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/RenderSystem.hpp"

namespace {

TEST(ShippedScenes, EveryOneLoadsInTheWindowWithoutAnError) {
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  app::RuntimeConfig config;
  config.headless = false;
  config.width = 540;
  config.height = 960;
  config.dataDir = std::filesystem::path(::testing::TempDir()) / "tether-shipped-scenes";
  std::filesystem::remove_all(config.dataDir);
  platform::log::Capture log;
  auto runtime = app::Runtime::create(config);
  if (!runtime) GTEST_SKIP() << "no window here";
  platform::Engine& engine = runtime->engine();
  auto& render = engine.system<platform::RenderSystem>();

  std::vector<std::string> scenes = {"Main"};
  for (const auto& level :
       content::readLevelOrder(std::string(TETHER_SOURCE_DIR) + "/content/levels/ORDER"))
    scenes.push_back(level);
  for (const std::string& name : scenes) {
    engine.loadSceneAsync(name);
    for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 60);
    platform::Scene* scene = engine.findScene(name);
    ASSERT_NE(scene, nullptr) << name;
    EXPECT_TRUE(render.lastFrame().drawn) << name;
    EXPECT_GT(render.lastFrame().drawCalls, 0) << name;
    // The main scene stays; it loads levels of its own, which go with their scene.
    if (name != "Main") engine.unloadScene(*scene);
    engine.runFrame(1.f / 60);
  }
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

}  // namespace
