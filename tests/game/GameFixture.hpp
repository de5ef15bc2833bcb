#pragma once
// A headless game world for tests: the game's engine setup (recording audio, fake publisher);
// a main scene with the camera object (controller and orbit camera) and, when asked, the audio
// manager's object and a level manager; and a level scene to fill with prefabs before startLevel().
#include <string>
#include <vector>

#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/LifesUI.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/ui/MusicPlayer.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "tests/game/HeadlessGame.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Materials.hpp"
#include "platform/core/Screen.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiImage.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {

struct WorldOptions {
  // The main scene is present: an audio manager's object exists, sounds play.
  bool mainScene = true;
  bool levelManager = true;
  int currentLevel = 0;
  // The desktop build's publisher instead of the fake one.
  bool desktopPublisher = false;
};

// The level scene opened alone: no main scene, no level manager.
inline WorldOptions alone() { return {false, false, 0}; }
// The full game at this level position.
inline WorldOptions atLevel(int position) { return {true, true, position}; }

inline content::HookShape hookShape(int length, std::vector<platform::Vec3> offAxis = {},
                                    std::vector<platform::Vec3> holes = {}) {
  content::HookShape shape;
  shape.length = length;
  shape.offAxis = std::move(offAxis);
  shape.holes = std::move(holes);
  return shape;
}

inline content::ButtonShape buttonShape(content::ButtonKind kind,
                                        std::vector<platform::Vec3> cablePoints = {{0, 0, 0}},
                                        int letterType = 0) {
  content::ButtonShape shape;
  shape.kind = kind;
  shape.cablePoints = std::move(cablePoints);
  shape.letterType = letterType;
  return shape;
}

class GameWorld {
 public:
  static constexpr float kFrame = 1.f / 60;
  // One physics step per frame: for timings counted in steps.
  static constexpr float kStepFrame = 0.02f;
  static constexpr int kScreen = 1000;

  explicit GameWorld(WorldOptions options = {})
      : systems(addHeadlessSystems(engine, dataFolder.path(), !options.desktopPublisher)),
        input(systems.all.input),
        audio(systems.audio),
        tweens(systems.all.tweens),
        physics(systems.all.physics),
        main(engine.newScene("Main")),
        level(engine.newScene("Level")) {
    input.setScreenSize(kScreen, kScreen);
    // Alone, the level scene carries its own camera object; otherwise the main scene does.
    platform::Scene& cameraScene = options.mainScene ? main : level;
    platform::GameObject& cameraObject = cameraScene.createObject("MainCamera");
    cameraObject.transform().setPosition({0, 0, -5});
    camera = &cameraObject.addComponent<platform::Camera>();
    camera->isMain = true;
    controler = &cameraObject.addComponent<GameControler>();
    controler->red = {255, 0, 0, 255};
    controler->basic = {200, 200, 200, 255};
    arcBall = &cameraObject.addComponent<ArcBall>();
    if (options.mainScene)
      main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
    if (options.mainScene && options.levelManager) {
      // The level manager stores its progress; with no levels listed at creation it loads none,
      // and the level scene below is created and prepared by startLevel() instead.
      levelManager = &main.createObject("LevelManager").addComponent<LevelManager>();
      lifesUI = &buildLifesRow();
      main.createObject("Music").addComponent<MusicPlayer>().songs = {"1", "2"};
    }
    if (options.mainScene) engine.finishScene(main);
    if (levelManager) {
      levelManager->scenes = {"Level", "Next"};
      levelManager->currentLevel = options.currentLevel;
      levelManager->reachedLevel = options.currentLevel;
    }
  }

  // Creates the level and prepares the controller, as a load does; then waits out the block.
  void startLevel() {
    engine.finishScene(level);
    controler->Prepare();
    frame();
  }

  void frame() { engine.runFrame(frameTime); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Whole frames covering `s` seconds.
  void seconds(float s) { frames(static_cast<int>(s / frameTime + 0.5f)); }

  // Prefabs in the level scene, placed in world space.
  platform::GameObject& hook(const content::HookShape& shape, platform::Vec3 position = {},
                             platform::Quat rotation = {1, 0, 0, 0}) {
    return place(content::buildHook(level, nullptr, shape), position, rotation);
  }
  platform::GameObject& button(const content::ButtonShape& shape, platform::Vec3 position = {},
                               platform::Quat rotation = {1, 0, 0, 0}) {
    return place(content::buildButton(level, nullptr, shape), position, rotation);
  }
  // Where a hook's chain has slid to (0 at rest).
  static float partsZ(const platform::GameObject& hook) {
    return hook.find("Parts")->transform().localPosition().z;
  }

  // Pointer gestures in screen pixels, each taking one frame.
  void press(platform::Vec2 at) { inject(platform::RawInputEvent::pointerDown(at)); }
  void moveTo(platform::Vec2 at) { inject(platform::RawInputEvent::pointerMove(at)); }
  void release(platform::Vec2 at) { inject(platform::RawInputEvent::pointerUp(at)); }
  void tap(platform::Vec2 at) {
    press(at);
    release(at);
  }
  // Where the main camera shows a world point, in pixels.
  platform::Vec2 screenPointOf(const platform::Vec3& world) const {
    return platform::Vec2(camera->worldToScreenPoint(world));
  }

  std::vector<std::string> sounds() const { return audio.playedGroups(); }

  TempFolder dataFolder;
  platform::Engine engine;
  HeadlessSystems systems;
  platform::Input& input;
  platform::RecordingAudio& audio;
  platform::TweenEngine& tweens;
  platform::PhysicsWorld& physics;
  platform::Scene& main;
  platform::Scene& level;
  platform::Camera* camera = nullptr;
  GameControler* controler = nullptr;
  ArcBall* arcBall = nullptr;
  LevelManager* levelManager = nullptr;
  LifesUI* lifesUI = nullptr;
  float frameTime = kFrame;

 private:
  LifesUI& buildLifesRow() {
    platform::GameObject& row = main.createObject("Lifes");
    auto& ui = row.addComponent<LifesUI>();
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& icon = main.createObject("Life", &row);
      icon.addComponent<platform::UiImage>();
      ui.lifes.push_back(platform::refTo(&icon));
    }
    return ui;
  }

  static platform::GameObject& place(platform::GameObject& object, platform::Vec3 position,
                                     platform::Quat rotation) {
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    return object;
  }
  void inject(const platform::RawInputEvent& event) {
    input.inject(event);
    frame();
  }
};

}  // namespace game::testing
