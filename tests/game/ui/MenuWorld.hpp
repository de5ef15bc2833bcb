#pragma once
#include <optional>
// The main scene as the game builds it (or as its scene file holds it), headless: settings in a
// fresh folder (optionally holding stored values), recording audio and system services, the fake
// publisher SDK, the UI system and a 1080 x 1920 screen. Built, no level is loaded (an empty
// level list, or as many small wired levels as asked for); from the file, the first level's load
// finds no scene file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/mainscene/MainSceneBuilder.hpp"
#include "game/GameComponents.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "tests/game/HeadlessGame.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Materials.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Screen.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/services/FakePublisherSdk.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/TempFolder.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"
#include "tests/game/levels/LevelWorld.hpp"

namespace game::testing {

enum class MainFrom { Builder, File };

class MenuWorld {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  // Built with `levels` > 0, the level list holds that many small wired levels ("Level1", ...).
  explicit MenuWorld(const std::map<std::string, int>& stored = {}, MainFrom from = MainFrom::Builder,
                     int levels = 0) {
    {
      platform::Settings before(folder.path());
      for (const auto& [key, value] : stored) before.set(key, value);
    }
    const HeadlessSystems systems = addHeadlessSystems(engine, folder.path());
    queue = &systems.all.queue;
    settings = &systems.all.settings;
    input = &systems.all.input;
    input->setScreenSize(kWidth, kHeight);
    audio = &systems.audio;
    tweens = &systems.all.tweens;
    services = &systems.services;
    sdk = systems.sdk;
    main = &engine.newScene("Main");
    if (from == MainFrom::Builder) {
      content::MainSceneOptions options;
      options.levels = levelNames(levels);
      content::buildMainScene(*main, options);
      engine.setSceneSource([](platform::Scene& scene, const std::string&) {
        buildWiredLevel(scene);
        return true;
      });
    } else {
      // The scene source reads through the loader, so the files live as long as the world.
      files.emplace();
      std::string error;
      if (!files->loader().load(*main, (platform::assetsRoot() / "scenes" / "Main.json").string(), &error))
        ADD_FAILURE() << error;
      files->attach(engine);
    }
    engine.finishScene(*main);
    menu = engine.findFirst<UIManager>();
    counter = engine.findFirst<LevelCounter>();
  }

  void frame() { engine.runFrame(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

  platform::GameObject& object(const char* name) const { return *main->find(std::string("Canvas/") + name); }
  platform::Vec2 centreOf(const char* name) const {
    const platform::Rect r = object(name).getComponent<platform::UiRect>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A press and a release, a frame each.
  void tap(platform::Vec2 at) {
    input->inject(platform::RawInputEvent::pointerDown(at));
    frame();
    input->inject(platform::RawInputEvent::pointerUp(at));
    frame();
  }
  void tap(const char* name) { tap(centreOf(name)); }
  // Top right, beside the open menu's buttons and above its level grid, where no UI lies.
  void tapOutside() { tap(platform::Vec2(kWidth * 0.85f, kHeight * 0.85f)); }
  void backKey() {
    input->inject(platform::RawInputEvent::keyDown(platform::Key::Escape));
    frame();
  }
  int count(const std::string& group) const {
    int n = 0;
    for (const std::string& played : audio->playedGroups()) n += played == group;
    return n;
  }

  TempFolder folder;
  std::optional<SceneFiles> files;
  platform::Engine engine;
  platform::MainThreadQueue* queue = nullptr;
  platform::Settings* settings = nullptr;
  platform::Input* input = nullptr;
  platform::RecordingAudio* audio = nullptr;
  platform::TweenEngine* tweens = nullptr;
  platform::RecordingSystemServices* services = nullptr;
  platform::FakePublisherSdk* sdk = nullptr;
  platform::Scene* main = nullptr;
  UIManager* menu = nullptr;
  LevelCounter* counter = nullptr;
};

}  // namespace game::testing
