// A level transition as the level counter ends it: the old level unloaded, a 40-hook level loaded
// and prepared (orbit camera, controller, un-fade). Measures the main-thread time of the frames
// from the unload until the new level is prepared.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/GameEngine.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/levels/Fader.hpp"
#include "game/levels/HandleCameraIfNoMain.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/services/FakePublisherSdk.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiText.hpp"

namespace {

constexpr int kHooks = 40;
constexpr int kRow = 8;
constexpr float kFrame = 1.f / 60;

// 40 hooks of four elements on a 8 x 5 grid, each with its starter button, and the level's own
// camera object.
void buildBigLevel(platform::Scene& scene) {
  platform::GameObject& root = scene.createObject("Level");
  root.addComponent<game::LevelContainer>();
  content::HookShape hook;
  hook.length = 4;
  content::ButtonShape button;
  for (int i = 0; i < kHooks; ++i) {
    // The column comes from the remainder and the row from the integer division, which must happen
    // before the cast. Hook 13 is in column 5 of row 1, so it lands at (1, -1, 0); over all 40
    // hooks x runs from -4 to 3 and y from -2 to 2.
    const platform::Vec3 at{static_cast<float>(i % kRow) - kRow / 2.f,
                            static_cast<float>(i / kRow) - 2.f, 0};
    content::buildHook(scene, &root, hook).transform().setLocalPosition(at);
    // Each button shares its hook's x and y and sits half a unit towards negative z.
    content::buildButton(scene, &root, button)
        .transform()
        .setLocalPosition(at + platform::Vec3(0, 0, -0.5f));
  }
  platform::GameObject& camera = scene.createObject("LevelCamera");
  camera.addComponent<game::HandleCameraIfNoMain>();
  camera.addComponent<platform::Camera>();
  camera.addComponent<game::GameControler>();
  camera.addComponent<game::ArcBall>();
}

void LevelTransition(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "tether-levels-bench";
  // A run that stopped midway may have left its folder behind; starting from an empty one keeps
  // stored state out of the measurement.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    // The engine lives in an inner block so that it is destroyed before the folder it was given as
    // dataDir is removed.
    platform::Engine engine;
    game::EngineSetup setup;
    setup.dataDir = folder;
    setup.fakePublisher = true;
    game::addGameSystems(engine, setup);
    // Whatever scene name is asked for, the same level is built in code, so the name "Big" needs
    // no scene file and no file parsing enters the timing.
    engine.setSceneSource([](platform::Scene& scene, const std::string&) {
      buildBigLevel(scene);
      return true;
    });

    platform::Scene& main = engine.newScene("Main");
    platform::GameObject& cameraObject = main.createObject("MainCamera");
    cameraObject.addComponent<platform::Camera>().isMain = true;
    // The reference is kept because the check after each transition reads the lives from this
    // controller, not from the one on the level's own camera.
    auto& controler = cameraObject.addComponent<game::GameControler>();
    cameraObject.addComponent<game::ArcBall>();
    main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
    platform::GameObject& fader = main.createObject("Fader");
    fader.addComponent<game::Fader>();
    fader.addComponent<platform::MeshRenderer>().setSharedMaterial(
        std::make_shared<platform::Material>("Fader", platform::Color{0, 0, 0, 1},
                                             platform::MaterialKind::Transparent));
    platform::GameObject& counterObject = main.createObject("LevelCounter");
    platform::GameObject& number = main.createObject("Number", &counterObject);
    number.addComponent<platform::UiText>();
    counterObject.addComponent<game::LevelCounter>().textObject = platform::refTo(&number);
    auto& levelManager = main.createObject("LevelManager").addComponent<game::LevelManager>();
    levelManager.scenes = {"Big"};
    engine.finishScene(main);
    // Two simulated seconds pass untimed, so that the main scene's start-up is not counted in the
    // first iteration.
    for (int i = 0; i < 120; ++i) engine.runFrame(kFrame);

    for (auto _ : state) {
      // The unload is requested before the load, and both calls are timed together with the two
      // frames that carry them out.
      levelManager.UnloadScene();
      levelManager.Load(0);
      // The old level goes at the end of this frame; the new one arrives and is prepared in the
      // next.
      engine.runFrame(kFrame);
      engine.runFrame(kFrame);
      state.PauseTiming();
      // No container would mean that the new level has not arrived, two that the old one is still
      // there. The lives on the main camera's controller must read 1 as well, so an iteration that
      // did not finish its transition is reported as an error instead of as a fast time.
      if (engine.findAll<game::LevelContainer>().size() != 1 || controler.GetLifes() != 1)
        state.SkipWithError("the level was not replaced and prepared");
      // One more simulated second runs untimed, so that what the transition set going has time to
      // play out before the next unload.
      for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LevelTransition)->Unit(benchmark::kMillisecond);

}  // namespace
