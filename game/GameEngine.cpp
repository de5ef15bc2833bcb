#include "game/GameEngine.hpp"

#include "game/GameComponents.hpp"
#include "game/core/SettingKeys.hpp"
#include "game/levels/HintTables.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/WindowDevices.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/ScenePrefetcher.hpp"
#include "platform/services/DesktopPublisherSdk.hpp"
#include "platform/services/FakePublisherSdk.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/NoPublisherSdk.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/Worker.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game {

using namespace platform;

namespace {

AudioManager& addAudio(Engine& e, const EngineSetup& setup) {
  if (setup.window && !setup.silent)
    return setup.window->addAudio(e, (assetsRoot() / "audio" / "manifest.json").string());
  return e.addSystem<RecordingAudio>();
}

SystemServices& addServices(Engine& e, const EngineSetup& setup) {
  // The test of addAudio turned round: past this line the window is known not to be null.
  if (!setup.window || setup.silent) return e.addSystem<RecordingSystemServices>();
  return setup.window->addServices(e);
}

PublisherSdk& addPublisher(Engine& e, const EngineSetup& setup, MainThreadQueue& queue) {
  if (setup.fakePublisher) return e.addSystem<FakePublisherSdk>(queue);
  if (setup.demoPublisher) return e.addSystem<DesktopPublisherSdk>(e, queue);
  // The Android build puts its bridge to the publisher's SDK here instead.
  return e.addSystem<NoPublisherSdk>(queue);
}

}  // namespace

GameSystems addGameSystems(Engine& e, const EngineSetup& setup) {
  auto& queue = e.addSystem<MainThreadQueue>();
  // In a window the disk is written on a thread of its own: slow storage must not stall a frame.
#ifdef __EMSCRIPTEN__
  auto& settings = e.addSystem<Settings>(setup.dataDir);
#else
  auto& settings = e.addSystem<Settings>(setup.dataDir, setup.window != nullptr);
#endif
  settings.setKnownKeys({SettingKeys::kAll.begin(), SettingKeys::kAll.end()});
  settings.setGrowingKeys({SettingKeys::kMax});
  auto& input = e.addSystem<Input>(e.screen());
  AudioManager& audio = addAudio(e, setup);
  auto& render = e.addSystem<RenderSystem>(e, setup.window ? setup.window->renderBackend() : nullptr);
  render.setAlwaysRedraw(setup.drawEveryFrame);
  auto& ui = e.addSystem<UiSystem>(e);
  // Per-step tweens run before colliders move and contacts are found.
  auto& tweens = e.addSystem<TweenEngine>();
  auto& physics = e.addSystem<PhysicsWorld>(e);
  SystemServices& services = addServices(e, setup);
  // Headless runs keep their replays frame-exact with work done at once; the browser build has
  // no threads, so it works at once too.
#ifdef __EMSCRIPTEN__
  e.addSystem<InlineWorker>(queue);
#else
  if (setup.window)
    e.addSystem<ThreadWorker>(queue);
  else
    e.addSystem<InlineWorker>(queue);
#endif
  PublisherSdk& publisher = addPublisher(e, setup, queue);
  e.addSystem<HintSolver>(hintsFromTables(assetsRoot() / "hints", assetsRoot() / "scenes"));
  e.setTargetFrameRate(60);
  return {queue, settings, input, audio, render, ui, tweens, physics, services, publisher};
}

// The loader receives the registry while it is still empty, and the body fills it before a caller
// can reach the loader. registry_ and resources_ must stay declared above loader_.
SceneFiles::SceneFiles() : resources_(makeSceneResources()), loader_(registry_, resources_) {
  registerPlatformComponents(registry_);
  RegisterGameComponents(registry_);
}

void SceneFiles::attach(Engine& engine) const {
  // The prefetcher belongs to the engine as one of its systems, so two engines attached here have
  // one each over the same loader_.
  engine.setSceneSource(engine.addSystem<ScenePrefetcher>(loader_).source());
}

}  // namespace game
