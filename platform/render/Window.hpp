#pragma once
#include <memory>
#include <string>

#include "platform/core/Screen.hpp"

struct SDL_Window;

namespace platform {

struct WindowSettings {
  std::string title = "Tether";
  int width = 1280;  // window size, in screen points
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  int samples = 4;  // multisampling asked for; fewer (or none) is accepted when refused
  bool vsync = true;
  bool visible = true;
  bool preferGles = false;  // try OpenGL ES 3.0 (as on phones) before desktop GL
};

// The SDL window and its OpenGL context: 3.3 core, or ES 3.0 where that is all there is.
// High-DPI aware: drawing uses the drawable size in pixels, which it keeps in Screen.
class Window {
 public:
  // nullptr and one error line when no window or context can be had.
  [[nodiscard]] static std::unique_ptr<Window> open(const WindowSettings& settings = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* sdlWindow() const { return window_; }
  // Pixels; re-read each call, so a resize shows at once.
  int drawableWidth() const;
  int drawableHeight() const;
  // The edges the system covers, in drawable pixels (the page's env(safe-area-inset-*)).
  ScreenInsets safeArea() const;
  // Drawable pixels per dp: the display's DPI over 160, or the page's devicePixelRatio.
  float pixelsPerDp() const;
  int samples() const { return samples_; }
  bool vsync() const { return vsync_; }
  bool gles() const { return gles_; }
  // First lines of every shader for this context ("#version 330 core" or the ES one).
  const char* shaderHeader() const;

  bool fullscreen() const;
  void setFullscreen(bool on);
  void swap();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int samples_ = 0;
  bool vsync_ = false;
  bool gles_ = false;
};

}  // namespace platform
