/*
 * Builds the window (unless headless), the engine and the game's systems, then hands SDL's events
 * to the input and pauses sound while the app is asleep. The constructor cannot return a failure,
 * so it stops early without an engine when the window does not open, and create() turns that into
 * nullptr.
 */
#include "app/Runtime.hpp"

#include <SDL.h>

#include <optional>

#include "game/GameEngine.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/SdlWindowDevices.hpp"

namespace app {

using namespace platform;

std::unique_ptr<Runtime> Runtime::create(const RuntimeConfig& config) {
  std::unique_ptr<Runtime> rt(new Runtime(config));
  if (!config.headless && !rt->window_) return nullptr;
  return rt;
}

Runtime::Runtime(const RuntimeConfig& config) {
  std::error_code ec;
  // The folder has to exist before the log file is opened in it. With `ec` a failure here does not
  // throw, and startup goes on.
  std::filesystem::create_directories(config.dataDir, ec);
  log::setFile((config.dataDir / "tether.log").string());
  if (!config.headless) {
    WindowSettings ws;
    ws.width = config.width;
    ws.height = config.height;
    ws.fullscreen = config.fullscreen;
    window_ = Window::open(ws);
    if (!window_) return;
  }
  engine_ = std::make_unique<Engine>();
  game::EngineSetup setup;
  setup.dataDir = config.dataDir;
  std::optional<SdlWindowDevices> devices;
  if (window_) setup.window = &devices.emplace(*window_);
  setup.drawEveryFrame = config.drawEveryFrame;
  setup.demoPublisher = config.demoPublisher;
  const game::GameSystems systems = game::addGameSystems(*engine_, setup);
  if (window_) translator_ = std::make_unique<SdlInputTranslator>(systems.input);
  sceneFiles_.attach(*engine_);
}

Runtime::~Runtime() {
  engine_.reset();  // scenes and systems go while the GL context is still current
  log::setFile({});
}

bool Runtime::pollEvents() {
  if (!window_) return true;
  int windowWidth = 1;
  SDL_GetWindowSize(window_->sdlWindow(), &windowWidth, nullptr);
  // Scales from window points to drawable pixels: a window 1280 wide with a drawable of 2560 gives
  // 2. It is worked out on each call, as both sizes can change during a run.
  translator_->setPointScale(float(window_->drawableWidth()) / float(std::max(1, windowWidth)));
  SDL_Event event;
  // A quit event does not cut the loop short: the events queued behind it are still handled.
  bool open = true;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: open = false; break;
      case SDL_APP_WILLENTERBACKGROUND: setAsleep(true); break;
      case SDL_APP_DIDENTERFOREGROUND: setAsleep(false); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setAsleep(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) setAsleep(false);
        break;
      default: translator_->handle(event);
    }
  }
  return open;
}

void Runtime::setAsleep(bool asleep) {
  // Several events can report the same change; only a real one reaches the sound.
  if (asleep == asleep_) return;
  asleep_ = asleep;
  auto& audio = engine_->system<AudioManager>();
  if (asleep) {
    audio.pauseAll();
  } else {
    audio.resumeAll();
  }
}

}  // namespace app
