#include "app/Game.hpp"

#include <SDL.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/FrameStats.hpp"
#include "app/Runtime.hpp"
#include "app/ScriptRunner.hpp"
#include "app/Trace.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/services/UserDataFolder.hpp"

namespace app {

using namespace platform;

namespace {

bool readScript(const std::string& path, std::vector<ScriptStep>& steps) {
  std::ifstream in(path);
  if (!in) {
    log::error("cannot read script " + path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  ScriptParse parsed = parseScript(text.str(), path);
  if (!parsed.error.empty()) {
    log::error(parsed.error);
    return false;
  }
  steps = std::move(parsed.steps);
  return true;
}

std::unique_ptr<Trace> startTrace(Engine& engine, std::FILE* out) {
  auto trace = std::make_unique<Trace>(engine, out);
  trace->attachAudio(engine.system<AudioManager>());
  Trace* t = trace.get();
  engine.system<Settings>().setListener([t](const std::string& key, int value) {
    t->event("setting " + inQuotes(key) + " = " + std::to_string(value));
  });
  trace->attachServices(engine.system<SystemServices>());
  return trace;
}

// Keeps a windowed loop at the engine's frame-rate cap.
void waitForNextFrame(Uint64 frameStart, int fps) {
  const double budget = 1.0 / std::max(1, fps);
  const double spent = double(SDL_GetPerformanceCounter() - frameStart) /
                       double(SDL_GetPerformanceFrequency());
  if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
}

}  // namespace

int runGame(const AppOptions& o, std::FILE* traceOut) {
  if (o.headless && !o.screenshotPath.empty()) {
    log::error("--screenshot needs a window: drop --headless (SDL_VIDEODRIVER=offscreen works "
               "with no display)");
    return 2;
  }
  std::vector<ScriptStep> steps;
  if (!o.scriptPath.empty() && !readScript(o.scriptPath, steps)) return 2;

  RuntimeConfig config;
  config.headless = o.headless;
  config.fullscreen = o.fullscreen;
  config.width = o.width;
  config.height = o.height;
  config.drawEveryFrame = o.drawEveryFrame;
  config.dataDir = userDataFolder(o.dataDir.empty() ? nullptr : o.dataDir.c_str());
  auto runtime = Runtime::create(config);
  if (!runtime) return 1;
  Engine& engine = runtime->engine();

  std::unique_ptr<Trace> trace = o.trace ? startTrace(engine, traceOut) : nullptr;
  ScriptRunner script(engine, std::move(steps), trace.get());
  RenderSystem& render = engine.system<RenderSystem>();
  auto& services = engine.system<SystemServices>();
  const bool exact = o.headless || o.exactFrameTime;
  const int shotFrame = o.screenshotFrame >= 0 ? o.screenshotFrame : o.frames;

  std::optional<FrameStats> stats;
  if (o.stats) stats.emplace(o.frames);
  const Operation startScene = engine.loadSceneAsync(o.scene);
  Uint64 last = SDL_GetPerformanceCounter();
  for (int frame = 1; o.frames < 0 || frame <= o.frames; ++frame) {
    if (!runtime->pollEvents() || services.quitRequested()) break;
    const Uint64 start = SDL_GetPerformanceCounter();
    if (runtime->asleep()) {
      SDL_Delay(100);  // nothing to draw or hear: let the battery rest
      last = start;
      continue;
    }
    float dt = o.frameTime;
    if (!exact) dt = float(double(start - last) / double(SDL_GetPerformanceFrequency()));
    last = start;
    if (!script.beforeFrame(dt)) break;
    const bool shoot = !o.screenshotPath.empty() && frame == shotFrame;
    if (shoot) {
      render.requestRedraw();
      render.captureNextFrame();
    }
    if (stats) stats->beginFrame();
    engine.runFrame(dt);
    if (stats) stats->endFrame(render.lastFrame().drawn);
    // The loader has said why in one line; with nothing to show there is nothing to run.
    if (startScene->isDone() && !engine.findScene(o.scene)) return 1;
    if (shoot && render.capturedFrame()) {
      if (!render.capturedFrame()->savePng(o.screenshotPath)) return 1;
      log::info("screenshot " + o.screenshotPath);
    }
    if (!exact) waitForNextFrame(start, engine.targetFrameRate());
  }
  if (stats) stats->print(stdout);
  return 0;
}

}  // namespace app
