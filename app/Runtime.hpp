#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameEngine.hpp"
#include "platform/core/Engine.hpp"
#include "platform/input/SdlInputTranslator.hpp"
#include "platform/render/Window.hpp"

namespace app {

struct RuntimeConfig {
  bool headless = true;           // no window and no sound device
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::filesystem::path dataDir;  // settings and the log
  bool drawEveryFrame = false;
  bool demoPublisher = false;     // the stand-in with placeholder screens; otherwise none
};

// The engine with every system the game needs, in the order the frame loop must call them, and
// scenes loaded from scene files. Headless runs get silent, recording stand-ins for the window,
// the sound device and the operating system.
class Runtime {
 public:
  // nullptr and one error line when the window cannot be opened.
  [[nodiscard]] static std::unique_ptr<Runtime> create(const RuntimeConfig& config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  platform::Engine& engine() { return *engine_; }
  platform::Window* window() { return window_.get(); }
  bool headless() const { return !window_; }
  // The scene files' loader the engine reads through, for scenes given as text.
  const platform::SceneLoader& loader() const { return sceneFiles_.loader(); }

  // Windowed: hands SDL's events to the input; false once the window has been closed.
  bool pollEvents();
  // The window is minimised or the app is in the background: the loop idles, sound pauses.
  bool asleep() const { return asleep_; }
  // Pauses or resumes sound; the frame loop idles while asleep.
  void setAsleep(bool asleep);

 private:
  explicit Runtime(const RuntimeConfig& config);

  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::Engine> engine_;
  game::SceneFiles sceneFiles_;
  std::unique_ptr<platform::SdlInputTranslator> translator_;
  bool asleep_ = false;
};

}  // namespace app
