#pragma once
#include <filesystem>

#include "platform/core/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/SceneResources.hpp"

namespace platform {
class AudioManager;
class Input;
class MainThreadQueue;
class PhysicsWorld;
class PublisherSdk;
class RenderSystem;
class Settings;
class SystemServices;
class TweenEngine;
class UiSystem;
class WindowDevices;
}  // namespace platform

namespace game {

// What differs between the program in a window, the program headless, the tests and the tools.
struct EngineSetup {
  std::filesystem::path dataDir;       // stored settings
  // A window's devices (platform::SdlWindowDevices, used only while the systems are added);
  // none: headless, with silent, recording stand-ins.
  platform::WindowDevices* window = nullptr;
  bool drawEveryFrame = false;
  // A window drawn to with recording stand-ins for the sound device and the operating system.
  bool silent = false;
  // Tests fire the publisher's callbacks themselves; the demo is the desktop stand-in with its
  // placeholder screens; otherwise no publisher serves the game.
  bool fakePublisher = false;
  bool demoPublisher = false;
};

// The systems the game runs on, as added.
struct GameSystems {
  platform::MainThreadQueue& queue;
  platform::Settings& settings;
  platform::Input& input;
  platform::AudioManager& audio;
  platform::RenderSystem& render;
  platform::UiSystem& ui;
  platform::TweenEngine& tweens;
  platform::PhysicsWorld& physics;
  platform::SystemServices& services;
  platform::PublisherSdk& publisher;
};

// Adds every system the game needs to a fresh engine, in the order the frame loop must call
// them. The program, the tests, the benchmarks and the solver all start here, so that what is
// tested and measured is what players run.
GameSystems addGameSystems(platform::Engine& engine, const EngineSetup& setup);

// The game's scenes read from their files under assets/scenes: the component registry with
// the engine's and the game's components, the shared resources and the loader over them.
class SceneFiles {
 public:
  SceneFiles();
  SceneFiles(const SceneFiles&) = delete;
  SceneFiles& operator=(const SceneFiles&) = delete;

  const platform::SceneLoader& loader() const { return loader_; }
  // Makes the engine load scenes by name from their files, read ahead when asked through its
  // ScenePrefetcher; the engine must not outlive this.
  void attach(platform::Engine& engine) const;

 private:
  platform::ComponentRegistry registry_;
  platform::SceneResources resources_;
  platform::SceneLoader loader_;
};

}  // namespace game
