/*
 * Starts a run and steps it one frame at a time. start() checks the options and reads the script
 * before it creates the runtime, so a mistake there opens no window. Each frame() then polls
 * events, works out the time step, lets the script act, runs the engine and saves a screenshot if
 * one is due. frame(), rested() and restFor() share the frame number, and frame() and setAsleep()
 * share the last clock reading. An exit code from frame() ends the run: 0 for a normal end, 1 for
 * a failure.
 */
#include "app/GameRun.hpp"


#include "platform/audio/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/services/UserDataFolder.hpp"

namespace app {

using namespace platform;

namespace {

// Far above any script written by hand or by the solver.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// Logs the reason for either failure, so the caller only has to give up. `steps` is changed only
// when the whole script was read.
bool readScript(const std::string& path, std::vector<ScriptStep>& steps) {
  const RegularFileRead read = readRegularFile(path, kMaxScriptBytes);
  if (!read.ok()) {
    log::error("cannot read script " + path + " (" + read.problem() + ")");
    return false;
  }
  ScriptParse parsed = parseScript(read.text, path);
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

}  // namespace

std::unique_ptr<GameRun> GameRun::start(const AppOptions& o, std::FILE* traceOut, int& failed) {
  // 2 stands for options or a script that were refused, 1 for a runtime that could not be created.
  // The value means something only when nullptr is returned.
  failed = 2;
  if (o.headless && !o.screenshotPath.empty()) {
    log::error("--screenshot needs a window: drop --headless (SDL_VIDEODRIVER=offscreen works "
               "with no display)");
    return nullptr;
  }
  std::vector<ScriptStep> steps;
  if (!o.scriptPath.empty() && !readScript(o.scriptPath, steps)) return nullptr;

  RuntimeConfig config;
  config.headless = o.headless;
  config.fullscreen = o.fullscreen;
  config.width = o.width;
  config.height = o.height;
  config.drawEveryFrame = o.drawEveryFrame;
  config.dataDir = userDataFolder(o.dataDir.empty() ? nullptr : o.dataDir.c_str());
  auto runtime = Runtime::create(config);
  failed = 1;
  if (!runtime) return nullptr;
  return std::unique_ptr<GameRun>(new GameRun(o, std::move(steps), std::move(runtime), traceOut));
}

// The members are set up in the order the class declares them, and that order matters: the trace,
// the script and the scene load use runtime_'s engine, and the script also takes the trace's
// pointer.
GameRun::GameRun(const AppOptions& o, std::vector<ScriptStep> steps,
                 std::unique_ptr<Runtime> runtime, std::FILE* traceOut)
    : options_(o),
      runtime_(std::move(runtime)),
      trace_(o.trace ? startTrace(runtime_->engine(), traceOut) : nullptr),
      script_(runtime_->engine(), std::move(steps), trace_.get()),
      startScene_(runtime_->engine().loadSceneAsync(o.scene)),
      exact_(o.headless || o.exactFrameTime),
      shotFrame_(o.screenshotFrame >= 0 ? o.screenshotFrame : o.frames),
      last_(SDL_GetPerformanceCounter()) {
  if (o.stats) stats_.emplace(o.frames);
}

// The run's figures, when asked for, once it is over.
GameRun::~GameRun() {
  if (stats_) stats_->print(stdout);
}

void GameRun::setAsleep(bool asleep) {
  runtime_->setAsleep(asleep);
  last_ = SDL_GetPerformanceCounter();  // time asleep is not game time
}

double GameRun::restFor() const {
  if (exact_) return 0;
  double rest = std::min(runtime_->engine().restFor(), script_.restFor());
  const double frame = 1.0 / std::max(1, runtime_->engine().targetFrameRate());
  // Stops one frame short of the last, so that frame itself is run by frame(). With the last frame
  // 100, frame 40 just done and 60 frames a second, the rest is at most 59/60 s, which brings the
  // count to no more than 99.
  for (const int last : {options_.frames, options_.screenshotPath.empty() ? -1 : shotFrame_})
    if (last >= 0) rest = std::min(rest, (last - frameNumber_ - 1) * frame);
  return std::max(0.0, rest);
}

void GameRun::rested(double seconds) {
  // Part frames are dropped: half a second at 60 frames a second counts as 30, a hundredth of a
  // second as none.
  frameNumber_ += int(seconds * std::max(1, runtime_->engine().targetFrameRate()));
}

void GameRun::wakeWith(std::function<void()> wake) {
  runtime_->engine().system<MainThreadQueue>().wake()->set(std::move(wake));
}

std::optional<int> GameRun::frame() {
  const AppOptions& o = options_;
  Engine& engine = runtime_->engine();
  RenderSystem& render = engine.system<RenderSystem>();
  // Checked before counting: with --frames 3 three calls run and the fourth ends the run.
  if (o.frames >= 0 && frameNumber_ >= o.frames) return 0;
  ++frameNumber_;
  // Events are polled even while asleep, since one of them may be what wakes the app.
  if (!runtime_->pollEvents() || engine.system<SystemServices>().quitRequested()) return 0;
  const Uint64 start = SDL_GetPerformanceCounter();
  if (runtime_->asleep()) {
    last_ = start;  // nothing to draw or hear: the driver lets the battery rest
    return std::nullopt;
  }
  float dt = o.frameTime;
  // Real time from the start of the previous frame to the start of this one. Exact runs keep the
  // fixed step, whatever the clock says.
  if (!exact_) dt = float(double(start - last_) / double(SDL_GetPerformanceFrequency()));
  last_ = start;
  if (!script_.beforeFrame(dt)) return 0;
  const bool shoot = !o.screenshotPath.empty() && frameNumber_ == shotFrame_;
  if (shoot) {
    // Both requests must come before runFrame(). A redraw is asked for because a frame in which
    // nothing changed may otherwise not be drawn, leaving nothing to capture.
    render.requestRedraw();
    render.captureNextFrame();
  }
  // The figures cover the engine's frame alone: event polling, the script and saving the
  // screenshot stay outside.
  if (stats_) stats_->beginFrame();
  engine.runFrame(dt);
  if (stats_) stats_->endFrame(render.lastFrame().drawn);
  // The loader has said why in one line; with nothing to show there is nothing to run.
  if (startScene_->isDone() && !engine.findScene(o.scene)) return 1;
  if (shoot && render.capturedFrame()) {
    if (!render.capturedFrame()->savePng(o.screenshotPath)) return 1;
    log::info("screenshot " + o.screenshotPath);
  }
  return std::nullopt;
}

}  // namespace app
