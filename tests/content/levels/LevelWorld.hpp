#pragma once
// The real game, headless, at one position of the shipped level list: a main scene with the
// camera object (controller, orbit camera), the audio manager's object and the level manager,
// which loads the level scene from the scene file the build wrote and prepares it.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/levels/LevelOrder.hpp"
#include "game/GameComponents.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/signals/Antena.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "tests/game/HeadlessGame.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Screen.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace content::testing {

inline const std::string kLevelsDir = std::string(TETHER_SOURCE_DIR) + "/content/levels";

inline std::vector<std::string> shippedLevels() { return readLevelOrder(kLevelsDir + "/ORDER"); }
inline std::string sourceOf(const std::string& name) { return kLevelsDir + "/" + name + ".level"; }

// An empty settings folder of this test process: other builds' tests may run at the same time.
inline std::filesystem::path freshStore(const std::string& name) {
  auto folder = std::filesystem::path(::testing::TempDir()) /
                ("tether-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

class LevelWorld {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr int kScreen = 1000;
  // A drag closes this part of the gap each frame, at most this many pixels, until the camera
  // is this close (on the unit sphere) to where the antennas line up.
  static constexpr float kDragGain = 0.3f;
  static constexpr float kLongestStep = 20;
  static constexpr float kLinedUp = 2e-3f;
  static constexpr int kLongestDrag = 600;

  LevelWorld(const std::vector<std::string>& order, int position, const std::filesystem::path& store)
      : systems(game::testing::addHeadlessSystems(engine, store)),
        input(systems.all.input),
        audio(systems.audio),
        tweens(systems.all.tweens),
        physics(systems.all.physics),
        settings(systems.all.settings),
        main(engine.newScene("Main")) {
    input.setScreenSize(kScreen, kScreen);
    // Past the tutorial hint: the level is not the furthest reached.
    settings.set("current", position);
    settings.set("max", static_cast<int>(order.size()));
    files.attach(engine);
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
  bool tap(const std::string& button) { return tap(levelObject("Button " + button)); }
  bool tap(const platform::GameObject* object) {
    if (!object) return false;
    const platform::Vec2 at(camera->worldToScreenPoint(object->transform().position()));
    input.inject(platform::RawInputEvent::pointerDown(at));
    frame();
    input.inject(platform::RawInputEvent::pointerUp(at));
    frame();
    seconds(2.5f);
    return true;
  }

  // Drags the view through the input loop, as a player turns the sculpture, until the first
  // antenna covers the second; then holds still and lets go, so nothing glides on. True when the
  // first has found the second.
  bool lineUp(const std::string& from, const std::string& to) {
    platform::GameObject* near = levelObject("Antena " + from);
    platform::GameObject* far = levelObject("Antena " + to);
    if (!near || !far) return false;
    const platform::Vec3 axis =
        platform::normalized(far->transform().position() - near->transform().position());
    // How far one pixel of drag moves the camera over the unit sphere.
    const float perPixel = input.axisScale() * 1000 / static_cast<float>(kScreen) *
                           arcBall->radius / arcBall->sensitivity;
    platform::Vec2 pointer{kScreen * 0.1f, kScreen * 0.1f};
    input.inject(platform::RawInputEvent::pointerDown(pointer));
    frame();
    for (int i = 0; i < kLongestDrag; ++i) {
      const platform::Transform& view = camera->transform();
      const platform::Vec3 at = platform::normalized(view.position());
      const platform::Vec3 miss = platform::normalized(linedUpPosition(axis, view.position())) - at;
      if (glm::length(miss) < kLinedUp) break;
      // The orbit moves the camera against the drag; a part of the way each frame.
      platform::Vec2 step{-glm::dot(miss, view.right()), -glm::dot(miss, view.up())};
      step *= kDragGain / perPixel;
      if (glm::length(step) > kLongestStep) step *= kLongestStep / glm::length(step);
      pointer += step;
      input.inject(platform::RawInputEvent::pointerMove(pointer));
      frame();
    }
    seconds(0.1f);
    input.inject(platform::RawInputEvent::pointerUp(pointer));
    seconds(0.5f);
    const auto& found = near->getComponent<game::Antena>()->connectedAntenas;
    return std::any_of(found.begin(), found.end(),
                       [&](const auto& a) { return a && &a->gameObject() == far; });
  }

  int hooksLeft() const {
    int left = 0;
    for (game::Hook* hook : engine.findAll<game::Hook>())
      if (hook->gameObject().activeInHierarchy()) ++left;
    return left;
  }

  // Of the two places on the orbit sphere whose view, aimed where the camera aims, runs along
  // `axis` (one each way), the one nearer `from`.
  platform::Vec3 linedUpPosition(const platform::Vec3& axis, const platform::Vec3& from) const {
    const platform::Vec3 aim = arcBall->lookAtPosition;
    platform::Vec3 best{0};
    for (const float sign : {1.f, -1.f}) {
      const platform::Vec3 along = axis * sign;
      const float ahead = glm::dot(aim, along);
      const float root = std::sqrt(std::max(0.f, ahead * ahead - glm::dot(aim, aim) +
                                                     arcBall->radius * arcBall->radius));
      const platform::Vec3 position = aim - (ahead + root) * along;
      if (sign > 0 || glm::distance(position, from) < glm::distance(best, from)) best = position;
    }
    return best;
  }

  game::SceneFiles files;
  platform::Engine engine;
  game::testing::HeadlessSystems systems;
  platform::Input& input;
  platform::RecordingAudio& audio;
  platform::TweenEngine& tweens;
  platform::PhysicsWorld& physics;
  platform::Settings& settings;
  platform::Scene& main;
  platform::Camera* camera = nullptr;
  game::GameControler* controler = nullptr;
  game::ArcBall* arcBall = nullptr;
  game::LevelManager* levelManager = nullptr;
};

}  // namespace content::testing
