#pragma once
// The real game, headless, at one position of the shipped level list: a main scene with the
// camera object (controller, orbit camera), the audio manager's object and the level manager,
// which loads the level scene from the scene file the build wrote and prepares it.
#include <filesystem>
#include <string>
#include <vector>

#include "content/levels/LevelOrder.hpp"
#include "game/GameComponents.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace content::testing {

inline const std::string kLevelsDir = std::string(TETHER_SOURCE_DIR) + "/content/levels";

inline std::vector<std::string> shippedLevels() { return readLevelOrder(kLevelsDir + "/ORDER"); }
inline std::string sourceOf(const std::string& name) { return kLevelsDir + "/" + name + ".level"; }

class LevelWorld {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr int kScreen = 1000;

  LevelWorld(const std::vector<std::string>& order, int position, const std::filesystem::path& store)
      : input(engine.addSystem<platform::Input>()),
        audio(engine.addSystem<platform::RecordingAudio>()),
        tweens(engine.addSystem<platform::TweenEngine>()),
        physics(engine.addSystem<platform::PhysicsWorld>()),
        settings(engine.addSystem<platform::Settings>(store)),
        main(engine.newScene("Main")),
        resources(platform::makeSceneResources()),
        loader(registry(), resources) {
    platform::Screen::setSize(kScreen, kScreen);
    input.setScreenSize(kScreen, kScreen);
    // Past the tutorial hint: the level is not the furthest reached.
    settings.set("current", position);
    settings.set("max", static_cast<int>(order.size()));
    engine.setSceneSource(loader.source());
    platform::GameObject& cameraObject = main.createObject("MainCamera");
    camera = &cameraObject.addComponent<platform::Camera>();
    camera->isMain = true;
    controler = &cameraObject.addComponent<game::GameControler>();
    arcBall = &cameraObject.addComponent<game::ArcBall>();
    main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
    levelManager = &main.createObject("LevelManager").addComponent<game::LevelManager>();
    levelManager->scenes = order;
    engine.finishScene(main);
    // The load, the preparations and the controller's input block.
    seconds(1.f);
  }

  void frame() { engine.runFrame(kFrame); }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) frame();
  }

  platform::GameObject* levelObject(const std::string& name) const {
    for (platform::Scene* scene : engine.loadedScenes())
      for (const auto& root : scene->roots())
        if (platform::GameObject* found = root->find(name)) return found;
    return nullptr;
  }

  // A tap on the button's centre as the camera shows it, then time for every hook to come to
  // rest (a retraction is at most 1.4 s, a bounce under 2 s).
  bool tap(const std::string& button) {
    platform::GameObject* object = levelObject("Button " + button);
    if (!object) return false;
    const platform::Vec2 at(camera->worldToScreenPoint(object->transform().position()));
    input.inject(platform::RawInputEvent::pointerDown(at));
    frame();
    input.inject(platform::RawInputEvent::pointerUp(at));
    frame();
    seconds(2.5f);
    return true;
  }

  int hooksLeft() const {
    int left = 0;
    for (game::Hook* hook : engine.findAll<game::Hook>())
      if (hook->gameObject().activeInHierarchy()) ++left;
    return left;
  }

  static const platform::ComponentRegistry& registry() {
    static const platform::ComponentRegistry types = [] {
      platform::ComponentRegistry r;
      platform::registerPlatformComponents(r);
      game::RegisterGameComponents(r);
      return r;
    }();
    return types;
  }

  platform::Engine engine;
  platform::Input& input;
  platform::RecordingAudio& audio;
  platform::TweenEngine& tweens;
  platform::PhysicsWorld& physics;
  platform::Settings& settings;
  platform::Scene& main;
  platform::SceneResources resources;
  platform::SceneLoader loader;
  platform::Camera* camera = nullptr;
  game::GameControler* controler = nullptr;
  game::ArcBall* arcBall = nullptr;
  game::LevelManager* levelManager = nullptr;
};

}  // namespace content::testing
