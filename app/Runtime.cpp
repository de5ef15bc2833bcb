#include "app/Runtime.hpp"

#include <SDL.h>

#include "game/GameComponents.hpp"
#include "platform/audio/MixerAudio.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/Assets.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/services/DesktopPublisherSdk.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/services/SdlSystemServices.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/Worker.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace app {

using namespace platform;

std::unique_ptr<Runtime> Runtime::create(const RuntimeConfig& config) {
  std::unique_ptr<Runtime> rt(new Runtime(config));
  if (!config.headless && !rt->window_) return nullptr;
  return rt;
}

Runtime::Runtime(const RuntimeConfig& config) {
  std::error_code ec;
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
  addSystems(config);
  registerPlatformComponents(registry_);
  game::RegisterGameComponents(registry_);
  resources_ = std::make_unique<SceneResources>(makeSceneResources());
  loader_ = std::make_unique<SceneLoader>(registry_, *resources_);
  engine_->setSceneSource(loader_->source());
}

Runtime::~Runtime() {
  engine_.reset();  // scenes and systems go while the GL context is still current
  log::setFile({});
}

void Runtime::addSystems(const RuntimeConfig& config) {
  Engine& e = *engine_;
  auto& queue = e.addSystem<MainThreadQueue>();
  e.addSystem<Settings>(config.dataDir);
  Input& input = e.addSystem<Input>();
  if (window_) {
    e.addSystem<MixerAudio>((assetsRoot() / "audio" / "manifest.json").string());
    translator_ = std::make_unique<SdlInputTranslator>(input);
  } else {
    e.addSystem<RecordingAudio>();
  }
  RenderSystem& render = e.addSystem<RenderSystem>(e, window_.get());
  render.setAlwaysRedraw(config.drawEveryFrame);
  e.addSystem<UiSystem>(e);
  // Per-step tweens run before colliders move and contacts are found.
  e.addSystem<TweenEngine>();
  e.addSystem<PhysicsWorld>();
  if (window_) {
    e.addSystem<SdlSystemServices>().setWindow(window_->sdlWindow());
  } else {
    e.addSystem<RecordingSystemServices>();
  }
  // Headless runs keep their replays frame-exact with work done at once.
  if (window_) {
    e.addSystem<ThreadWorker>(queue);
  } else {
    e.addSystem<InlineWorker>(queue);
  }
  // The Android build puts its bridge to the publisher's SDK here instead.
  e.addSystem<DesktopPublisherSdk>(e, queue);
  e.setTargetFrameRate(60);
}

bool Runtime::pollEvents() {
  if (!window_) return true;
  int windowWidth = 1;
  SDL_GetWindowSize(window_->sdlWindow(), &windowWidth, nullptr);
  translator_->setPointScale(float(window_->drawableWidth()) / float(std::max(1, windowWidth)));
  SDL_Event event;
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
