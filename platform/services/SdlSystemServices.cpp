#include "platform/services/SdlSystemServices.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"

namespace platform {

void SdlSystemServices::setWindow(SDL_Window* window) {
  window_ = window;
  if (window_) applyFullscreen();
}

void SdlSystemServices::doOpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::error("could not open " + url + ": " + SDL_GetError());
}

void SdlSystemServices::doSetFullscreen(bool on) {
  fullscreen_ = on;
  if (window_) applyFullscreen();
}

bool SdlSystemServices::isFullscreen() const {
  if (!window_) return fullscreen_;
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlSystemServices::applyFullscreen() {
  // Desktop full screen keeps the display mode, so switching is quick and the desktop survives.
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::error(std::string("could not switch full screen ") + (fullscreen_ ? "on" : "off") + ": " +
               SDL_GetError());
}

}  // namespace platform
