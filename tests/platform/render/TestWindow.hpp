#pragma once
#include <cstdlib>
#include <memory>

#include "platform/render/Window.hpp"

namespace platform {

// Opens a small real window: under X (Xvfb in CI), or SDL's offscreen EGL driver when there is no X.
inline std::unique_ptr<Window> openSmallWindow(bool gles) {
  if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowSettings settings;
  settings.width = 160;
  settings.height = 120;
  settings.resizable = false;
  settings.vsync = false;
  settings.preferGles = gles;
  return Window::open(settings);
}

}  // namespace platform
