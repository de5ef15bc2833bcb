#pragma once
// The one headless game world for tests, built on the game's own engine setup
// (addHeadlessSystems: recording audio and system services, the fake publisher SDK unless asked
// for the desktop stand-in or none, the UI system). Options pick what the main scene holds and where level
// scenes come from; see MainScene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/mainscene/MainSceneBuilder.hpp"
#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/core/LifesUI.hpp"
#include "game/levels/Fader.hpp"
#include "game/levels/HandleCameraIfNoMain.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/RestartButton.hpp"
#include "game/signals/Antena.hpp"
#include "game/ui/MusicPlayer.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/game/HeadlessGame.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {

enum class MainScene {
  // No main scene: the level scene carries the camera object (controller, orbit camera).
  None,
  // The camera object at (0, 0, -5) and the audio manager's object; the level scene `level` is
  // filled with prefabs by the test before startLevel().
  Camera,
  // Camera, and a level manager (levels "Level" and "Next", at `position`), the lives row and
  // the music player.
  Game,
  // The camera object, the audio manager's object, the fader, the lives row, the level counter
  // with its arrows and number, the restart button and the level manager over `levels`, each a
  // small wired level (buildWiredLevel, or the test's own in `builders`). Built by start(), so
  // that a test can first change the builders or the stored settings.
  Counter,
  // The main scene as the game builds it, with `levels` small wired levels.
  Built,
  // The main scene from its file; the first level's load finds no scene file.
  File,
  // The camera object, the audio manager's object and the level manager over the shipped level
  // list `levels`, at `position` past the tutorial hint, loading the level scene files the
  // build wrote; ready to play once built.
  Shipped,
};

struct WorldOptions {
  MainScene main = MainScene::Game;
  // Level position (Game, Shipped).
  int position = 0;
  // Level names (Counter, Built, Shipped).
  std::vector<std::string> levels;
  // The stored settings' folder; empty: a fresh one of the world's own. A second world on the
  // same folder is the next run.
  std::filesystem::path store;
  // Stored in that folder before the game starts.
  std::map<std::string, int> stored;
  int width = 1000;
  int height = 1000;
  // The fake publisher, the desktop stand-in or none.
  PublisherKind publisher = PublisherKind::Fake;
};

inline WorldOptions withMain(MainScene main) {
  WorldOptions options;
  options.main = main;
  return options;
}
// The level scene opened alone: no main scene, no level manager.
inline WorldOptions alone() { return withMain(MainScene::None); }
// The main scene's camera and audio, no level manager.
inline WorldOptions cameraOnly() { return withMain(MainScene::Camera); }
// The full game at this level position.
inline WorldOptions atLevel(int position) {
  WorldOptions options = withMain(MainScene::Game);
  options.position = position;
  return options;
}
// The level counter over wired levels, settings stored in `store`.
inline WorldOptions counterOver(const std::filesystem::path& store, std::vector<std::string> levels) {
  WorldOptions options = withMain(MainScene::Counter);
  options.levels = std::move(levels);
  options.store = store;
  return options;
}
// The shipped levels in `order`, at `position`, settings stored in `store`.
inline WorldOptions shippedAt(std::vector<std::string> order, int position, const std::filesystem::path& store) {
  WorldOptions options = counterOver(store, std::move(order));
  options.main = MainScene::Shipped;
  options.position = position;
  return options;
}

// Names of `count` level scenes: "Level1", "Level2", ...
inline std::vector<std::string> levelNames(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Level" + std::to_string(i));
  return names;
}

// The game's main scene, built (with `wiredLevels` small wired levels) or from its file, on a
// phone held upright, with these settings stored.
inline WorldOptions phoneMenu(std::map<std::string, int> stored = {}, MainScene main = MainScene::Built,
                              int wiredLevels = 0) {
  WorldOptions options = withMain(main);
  options.levels = levelNames(wiredLevels);
  options.stored = std::move(stored);
  options.width = 1080;
  options.height = 1920;
  return options;
}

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

// Builds a level scene: a container with a hook at (0, 0, 2) and, at the origin facing the
// camera, the starter button whose cable reaches the hook's contact point; then the level's own
// camera object, its HandleCameraIfNoMain first.
inline void buildWiredLevel(platform::Scene& scene) {
  platform::GameObject& root = scene.createObject("Level");
  root.addComponent<LevelContainer>();
  content::buildHook(scene, &root, hookShape(4)).transform().setLocalPosition({0, 0, 2});
  content::buildButton(scene, &root, buttonShape(content::ButtonKind::Starter, {{0, 0, 0}, {0, 0, -2.5f}}))
      .transform()
      .setLocalRotation(platform::angleAxis(180, {0, 1, 0}));

  platform::GameObject& camera = scene.createObject("LevelCamera");
  camera.transform().setPosition({0, 0, -5});
  camera.addComponent<HandleCameraIfNoMain>();
  camera.addComponent<platform::Camera>().isMain = true;
  camera.addComponent<GameControler>();
  camera.addComponent<ArcBall>();
}

class TestWorld {
 public:
  static constexpr float kFrame = 1.f / 60;
  // One physics step per frame: for timings counted in steps.
  static constexpr float kStepFrame = 0.02f;
  static constexpr int kScreen = 1000;
  // A drag closes this part of the gap each frame, at most this many pixels, until the camera
  // is this close (on the unit sphere) to where the antennas line up.
  static constexpr float kDragGain = 0.3f;
  static constexpr float kLongestStep = 20;
  static constexpr float kLinedUp = 2e-3f;
  static constexpr int kLongestDrag = 600;

  explicit TestWorld(WorldOptions options = {})
      : options_(std::move(options)),
        store(options_.store.empty() ? folder.path() : options_.store),
        systems(addHeadlessSystems(engine, withStored(store, options_.stored), options_.publisher)),
        input(systems.all.input),
        audio(systems.audio),
        tweens(systems.all.tweens),
        physics(systems.all.physics),
        queue(systems.all.queue),
        settings(systems.all.settings),
        services(systems.services),
        sdk(systems.sdk),
        main(engine.newScene("Main")),
        level(engine.newScene("Level")) {
    input.setScreenSize(options_.width, options_.height);
    switch (options_.main) {
      case MainScene::None:
      case MainScene::Camera:
      case MainScene::Game: buildGame(); break;
      case MainScene::Counter: useWiredLevels(); break;
      case MainScene::Built: buildMenu(); break;
      case MainScene::File: loadMenu(); break;
      case MainScene::Shipped: buildShipped(); break;
    }
  }

  // Counter: builds and creates the main scene; the level manager starts loading at once.
  void start() {
    buildCamera(main, false);
    main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();

    platform::GameObject& faderObject = main.createObject("Fader");
    faderObject.addComponent<Fader>();
    fader = &faderObject.addComponent<platform::MeshRenderer>();
    fader->setSharedMaterial(std::make_shared<platform::Material>(
        "Fader", platform::Color{0, 0, 0, 1}, platform::MaterialKind::Transparent));
    buildLifesRow();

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
    levelManager->scenes = options_.levels;
    engine.finishScene(main);
  }

  // Camera, Game, None: creates the level and prepares the controller, as a load does; then
  // waits out the block.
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
  double now() const { return engine.time().time; }
  // Counter: runs until the current level is loaded, prepared and playable (input unblocked).
  void settle() { seconds(1.5f); }

  // Pointer gestures in screen pixels, each taking one frame.
  void press(platform::Vec2 at) { inject(platform::RawInputEvent::pointerDown(at)); }
  void moveTo(platform::Vec2 at) { inject(platform::RawInputEvent::pointerMove(at)); }
  void release(platform::Vec2 at) { inject(platform::RawInputEvent::pointerUp(at)); }
  void tap(platform::Vec2 at) {
    press(at);
    release(at);
  }
  void backKey() { inject(platform::RawInputEvent::keyDown(platform::Key::Escape)); }
  // Any raw event, then a frame.
  void inject(const platform::RawInputEvent& event) {
    input.inject(event);
    frame();
  }
  // Where the main camera shows a world point, in pixels.
  platform::Vec2 screenPointOf(const platform::Vec3& world) const {
    return platform::Vec2(camera->worldToScreenPoint(world));
  }

  std::vector<std::string> sounds() const { return audio.playedGroups(); }
  int count(const std::string& group) const {
    const auto played = audio.playedGroups();
    return static_cast<int>(std::count(played.begin(), played.end(), group));
  }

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

  // Counter: a click on an arrow, as the UI gives it.
  void clickRight() { right->click(); }
  void clickLeft() { left->click(); }
  void clickRestart() { restart->click(); }
  // Counter: taps the loaded wired level's button (at the world origin).
  void tapButton() { tap(screenPointOf(platform::Vec3(0))); }
  float faderAlpha() { return fader->material()->alpha(); }
  float numberAlpha() const { return number->alpha(); }
  std::string loadedLevel() const { return loads.empty() ? "" : loads.back().name; }
  LevelContainer* container() const { return engine.findFirst<LevelContainer>(); }

  // Built, File: a UI element of the canvas, its centre, and a tap on it.
  platform::GameObject& object(const char* name) const { return *main.find(std::string("Canvas/") + name); }
  platform::Vec2 centreOf(const char* name) const {
    const platform::Rect r = object(name).getComponent<platform::UiRect>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tapUi(const char* name) { tap(centreOf(name)); }
  // Bottom middle, between the open menu's arrows and under its level grid, where no UI lies.
  void tapOutside() { tap(platform::Vec2(options_.width * 0.5f, options_.height * 0.04f)); }

  // A named object of any loaded scene.
  platform::GameObject* levelObject(const std::string& name) const {
    for (platform::Scene* scene : engine.loadedScenes())
      for (const auto& root : scene->roots())
        if (platform::GameObject* found = root->find(name)) return found;
    return nullptr;
  }
  // Shipped: a tap on the button's centre as the camera shows it, then time for every hook to
  // come to rest (a retraction is at most 1.4 s, a bounce under 2 s).
  // False when there is no such button (a menu element is tapped by tapUi).
  [[nodiscard]] bool tap(const std::string& button) { return tap(levelObject("Button " + button)); }
  [[nodiscard]] bool tap(const platform::GameObject* object) {
    if (!object) return false;
    tap(screenPointOf(object->transform().position()));
    seconds(2.5f);
    return true;
  }

  // Shipped: drags the view through the input loop, as a player turns the sculpture, until the
  // first antenna covers the second; then holds still and lets go, so nothing glides on. True
  // when the first has found the second. `asSoonAsFound`: stops where the first finds the second,
  // as a player does, off the middle of the line.
  bool lineUp(const std::string& from, const std::string& to, bool asSoonAsFound = false) {
    platform::GameObject* near = levelObject("Antena " + from);
    platform::GameObject* far = levelObject("Antena " + to);
    if (!near || !far) return false;
    const platform::Vec3 axis =
        platform::normalized(far->transform().position() - near->transform().position());
    // How far one pixel of drag moves the camera over the unit sphere.
    const float perPixel = input.axisScale() * 1000 / static_cast<float>(kScreen) *
                           arcBall->radius / arcBall->sensitivity;
    platform::Vec2 pointer{kScreen * 0.1f, kScreen * 0.1f};
    const auto& found = near->getComponent<Antena>()->connectedAntenas;
    const auto hasFound = [&] {
      return std::any_of(found.begin(), found.end(),
                         [&](const auto& a) { return a && &a->gameObject() == far; });
    };
    press(pointer);
    for (int i = 0; i < kLongestDrag; ++i) {
      if (asSoonAsFound && hasFound()) break;
      const platform::Transform& view = camera->transform();
      const platform::Vec3 at = platform::normalized(view.position());
      const platform::Vec3 miss = platform::normalized(linedUpPosition(axis)) - at;
      if (glm::length(miss) < kLinedUp) break;
      // The orbit moves the camera against the drag; a part of the way each frame.
      platform::Vec2 step{-glm::dot(miss, view.right()), -glm::dot(miss, view.up())};
      step *= kDragGain / perPixel;
      if (glm::length(step) > kLongestStep) step *= kLongestStep / glm::length(step);
      pointer += step;
      moveTo(pointer);
    }
    seconds(0.1f);
    input.inject(platform::RawInputEvent::pointerUp(pointer));
    seconds(0.5f);
    return hasFound();
  }

  int hooksLeft() const {
    int active = 0;
    for (Hook* hook : engine.findAll<Hook>())
      if (hook->gameObject().activeInHierarchy()) ++active;
    return active;
  }

  // The place on the orbit sphere whose view, aimed where the camera aims, runs along `axis`
  // from the near antenna through the far one: the camera stands on the near one's side, as a
  // player who sees the near one hide the far one (a pair at the back is lined up from behind).
  platform::Vec3 linedUpPosition(const platform::Vec3& axis) const {
    const platform::Vec3 aim = arcBall->lookAtPosition;
    const float ahead = glm::dot(aim, axis);
    const float root = std::sqrt(
        std::max(0.f, ahead * ahead - glm::dot(aim, aim) + arcBall->radius * arcBall->radius));
    return aim - (ahead + root) * axis;
  }

  struct Load {
    std::string name;
    double time;
  };

 private:
  WorldOptions options_;

 public:
  TempFolder folder;
  std::filesystem::path store;
  // The scene source reads through the loader, so the files live as long as the engine.
  std::optional<SceneFiles> files;
  platform::Engine engine;
  HeadlessSystems systems;
  platform::Input& input;
  platform::RecordingAudio& audio;
  platform::TweenEngine& tweens;
  platform::PhysicsWorld& physics;
  platform::MainThreadQueue& queue;
  platform::Settings& settings;
  platform::RecordingSystemServices& services;
  platform::FakePublisherSdk* sdk;  // none with the desktop publisher
  platform::Scene& main;
  platform::Scene& level;
  // Counter: how to build each level scene by name, and the loads so far.
  std::map<std::string, void (*)(platform::Scene&)> builders;
  std::vector<Load> loads;
  platform::Camera* camera = nullptr;
  GameControler* controler = nullptr;
  ArcBall* arcBall = nullptr;
  LevelManager* levelManager = nullptr;
  LevelCounter* counter = nullptr;
  LifesUI* lifes = nullptr;
  platform::MeshRenderer* fader = nullptr;
  platform::UiButton* left = nullptr;
  platform::UiButton* right = nullptr;
  platform::UiButton* restart = nullptr;
  platform::UiText* number = nullptr;
  UIManager* menu = nullptr;
  float frameTime = kFrame;

 private:
  static const std::filesystem::path& withStored(const std::filesystem::path& store,
                                                 const std::map<std::string, int>& stored) {
    if (!stored.empty()) {
      platform::Settings before(store);
      for (const auto& [key, value] : stored) before.set(key, value);
    }
    return store;
  }

  void buildCamera(platform::Scene& scene, bool placed) {
    platform::GameObject& cameraObject = scene.createObject("MainCamera");
    if (placed) cameraObject.transform().setPosition({0, 0, -5});
    camera = &cameraObject.addComponent<platform::Camera>();
    camera->isMain = true;
    controler = &cameraObject.addComponent<GameControler>();
    if (placed) {
      controler->red = {255, 0, 0, 255};
      controler->basic = {200, 200, 200, 255};
    }
    arcBall = &cameraObject.addComponent<ArcBall>();
  }

  void buildGame() {
    const bool hasMain = options_.main != MainScene::None;
    // Alone, the level scene carries its own camera object; otherwise the main scene does.
    buildCamera(hasMain ? main : level, true);
    if (hasMain) main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
    if (options_.main == MainScene::Game) {
      // The level manager stores its progress; with no levels listed at creation it loads none,
      // and the level scene is created and prepared by startLevel() instead.
      levelManager = &main.createObject("LevelManager").addComponent<LevelManager>();
      buildLifesRow();
      main.createObject("Music").addComponent<MusicPlayer>().songs = {"1", "2"};
    }
    if (hasMain) engine.finishScene(main);
    if (levelManager) {
      levelManager->scenes = {"Level", "Next"};
      levelManager->currentLevel = options_.position;
      levelManager->reachedLevel = options_.position;
    }
  }

  void useWiredLevels() {
    for (const auto& name : options_.levels) builders[name] = buildWiredLevel;
    engine.setSceneSource([this](platform::Scene& scene, const std::string& name) {
      auto found = builders.find(name);
      if (found == builders.end()) return false;
      loads.push_back({name, engine.time().time});
      found->second(scene);
      return true;
    });
  }

  void buildMenu() {
    content::MainSceneOptions built;
    built.levels = options_.levels;
    content::buildMainScene(main, built);
    engine.setSceneSource([](platform::Scene& scene, const std::string&) {
      buildWiredLevel(scene);
      return true;
    });
    finishMenu();
  }

  void loadMenu() {
    files.emplace();
    std::string error;
    if (!files->loader().load(main, (platform::assetsRoot() / "scenes" / "Main.json").string(), &error))
      ADD_FAILURE() << error;
    files->attach(engine);
    finishMenu();
  }

  void finishMenu() {
    engine.finishScene(main);
    menu = engine.findFirst<UIManager>();
    counter = engine.findFirst<LevelCounter>();
  }

  void buildShipped() {
    // Past the tutorial hint: the level is not the furthest reached.
    settings.set("current", options_.position);
    settings.set("max", static_cast<int>(options_.levels.size()));
    files.emplace();
    files->attach(engine);
    buildCamera(main, false);
    main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
    levelManager = &main.createObject("LevelManager").addComponent<LevelManager>();
    levelManager->scenes = options_.levels;
    engine.finishScene(main);
    // The load, the preparations and the controller's input block.
    seconds(1.f);
  }

  void buildLifesRow() {
    platform::GameObject& row = main.createObject("Lifes");
    lifes = &row.addComponent<LifesUI>();
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& icon = main.createObject("Life", &row);
      icon.addComponent<platform::UiImage>();
      lifes->lifes.push_back(platform::refTo(&icon));
    }
  }

  static platform::GameObject& place(platform::GameObject& object, platform::Vec3 position,
                                     platform::Quat rotation) {
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    return object;
  }
};

}  // namespace game::testing
