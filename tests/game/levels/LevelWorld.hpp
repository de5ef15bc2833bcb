#pragma once
// The whole game headless, with a main scene built in code and level scenes given to the engine
// by a scene source: the main camera (controller and orbit camera), the audio manager's object,
// the level manager, the level counter with its fader, number and arrows, the lives row and the
// restart button.
// Each level scene holds a container with one hook and the starter button that retracts it,
// and its own camera object as level scenes do.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/LifesUI.hpp"
#include "game/levels/Fader.hpp"
#include "game/levels/HandleCameraIfNoMain.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/RestartButton.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "tests/game/HeadlessGame.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/core/Screen.hpp"
#include "platform/services/FakePublisherSdk.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiText.hpp"

namespace game::testing {

// Names of `count` level scenes: "Level1", "Level2", ...
inline std::vector<std::string> levelNames(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Level" + std::to_string(i));
  return names;
}

// Builds a level scene: a container with a hook at (0, 0, 2) and, at the origin facing the
// camera, the starter button whose cable reaches the hook's contact point; then the level's own
// camera object, its HandleCameraIfNoMain first.
inline void buildWiredLevel(platform::Scene& scene) {
  platform::GameObject& root = scene.createObject("Level");
  root.addComponent<LevelContainer>();
  content::HookShape hook;
  hook.length = 4;
  content::buildHook(scene, &root, hook).transform().setLocalPosition({0, 0, 2});
  content::ButtonShape button;
  button.kind = content::ButtonKind::Starter;
  button.cablePoints = {{0, 0, 0}, {0, 0, -2.5f}};
  content::buildButton(scene, &root, button)
      .transform()
      .setLocalRotation(platform::angleAxis(180, {0, 1, 0}));

  platform::GameObject& camera = scene.createObject("LevelCamera");
  camera.transform().setPosition({0, 0, -5});
  camera.addComponent<HandleCameraIfNoMain>();
  camera.addComponent<platform::Camera>().isMain = true;
  camera.addComponent<GameControler>();
  camera.addComponent<ArcBall>();
}

class LevelWorld {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr int kScreen = 1000;

  // `folder` holds the stored settings; a second world on the same folder is the next run.
  LevelWorld(const std::filesystem::path& folder, std::vector<std::string> levels)
      : systems(addHeadlessSystems(engine, folder)),
        input(systems.all.input),
        audio(systems.audio),
        tweens(systems.all.tweens),
        physics(systems.all.physics),
        queue(systems.all.queue),
        sdk(*systems.sdk),
        settings(systems.all.settings),
        main(engine.newScene("Main")) {
    input.setScreenSize(kScreen, kScreen);
    for (const auto& name : levels) builders[name] = buildWiredLevel;
    engine.setSceneSource([this](platform::Scene& scene, const std::string& name) {
      auto found = builders.find(name);
      if (found == builders.end()) return false;
      loads.push_back({name, engine.time().time});
      found->second(scene);
      return true;
    });
    levelNamesInOrder = std::move(levels);
  }

  // Builds and creates the main scene: the level manager starts loading at once.
  void start() {
    platform::GameObject& cameraObject = main.createObject("MainCamera");
    camera = &cameraObject.addComponent<platform::Camera>();
    camera->isMain = true;
    controler = &cameraObject.addComponent<GameControler>();
    arcBall = &cameraObject.addComponent<ArcBall>();
    main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();

    platform::GameObject& faderObject = main.createObject("Fader");
    faderObject.addComponent<Fader>();
    fader = &faderObject.addComponent<platform::MeshRenderer>();
    fader->setSharedMaterial(std::make_shared<platform::Material>(
        "Fader", platform::Color{0, 0, 0, 1}, platform::MaterialKind::Transparent));

    platform::GameObject& lifesObject = main.createObject("Lifes");
    lifes = &lifesObject.addComponent<LifesUI>();
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& icon = main.createObject("Life", &lifesObject);
      icon.addComponent<platform::UiImage>();
      lifes->lifes.push_back(platform::refTo(&icon));
    }

    platform::GameObject& counterObject = main.createObject("LevelCounter");
    left = &main.createObject("Left", &counterObject).addComponent<platform::UiButton>();
    right = &main.createObject("Right", &counterObject).addComponent<platform::UiButton>();
    number = &main.createObject("Number", &counterObject).addComponent<platform::UiText>();
    counter = &counterObject.addComponent<LevelCounter>();
    counter->buttonLeft = platform::refTo(&left->gameObject());
    counter->buttonRight = platform::refTo(&right->gameObject());
    counter->textObject = platform::refTo(&number->gameObject());

    platform::GameObject& restartObject = main.createObject("Restart");
    restart = &restartObject.addComponent<platform::UiButton>();
    restartObject.addComponent<RestartButton>();

    levelManager = &main.createObject("LevelManager").addComponent<LevelManager>();
    levelManager->scenes = levelNamesInOrder;
    engine.finishScene(main);
  }

  void frame() { engine.runFrame(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
  double now() const { return engine.time().time; }

  // Runs until the current level is loaded, prepared and playable (input unblocked).
  void settle() { seconds(1.5f); }

  // A click on an arrow, as the UI gives it: press and release over the button.
  void clickRight() { right->click(); }
  void clickLeft() { left->click(); }
  void clickRestart() { restart->click(); }

  // Taps the loaded level's button (at the world origin).
  void tapButton() {
    const platform::Vec2 at(camera->worldToScreenPoint(platform::Vec3(0)));
    input.inject(platform::RawInputEvent::pointerDown(at));
    frame();
    input.inject(platform::RawInputEvent::pointerUp(at));
    frame();
  }

  float faderAlpha() { return fader->material()->alpha(); }
  float numberAlpha() const { return number->alpha(); }
  std::string loadedLevel() const { return loads.empty() ? "" : loads.back().name; }
  LevelContainer* container() const { return engine.findFirst<LevelContainer>(); }

  struct Load {
    std::string name;
    double time;
  };

  platform::Engine engine;
  HeadlessSystems systems;
  platform::Input& input;
  platform::RecordingAudio& audio;
  platform::TweenEngine& tweens;
  platform::PhysicsWorld& physics;
  platform::MainThreadQueue& queue;
  platform::FakePublisherSdk& sdk;
  platform::Settings& settings;
  platform::Scene& main;
  std::map<std::string, void (*)(platform::Scene&)> builders;
  std::vector<Load> loads;
  platform::Camera* camera = nullptr;
  GameControler* controler = nullptr;
  ArcBall* arcBall = nullptr;
  platform::MeshRenderer* fader = nullptr;
  LifesUI* lifes = nullptr;
  platform::UiButton* left = nullptr;
  platform::UiButton* right = nullptr;
  platform::UiButton* restart = nullptr;
  platform::UiText* number = nullptr;
  LevelCounter* counter = nullptr;
  LevelManager* levelManager = nullptr;

 private:
  std::vector<std::string> levelNamesInOrder;
};

}  // namespace game::testing
