#include "platform/services/SdlSystemServices.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Log.hpp"

namespace platform {

#ifdef __EMSCRIPTEN__
namespace {
// A new tab that cannot reach back into the game's page (SDL's own call leaves window.opener
// set). With noopener the browser tells nothing back, so there is no failure to report.
EM_JS(void, openInNewTab, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});
}  // namespace
#endif

void SdlSystemServices::setWindow(SDL_Window* window) {
  window_ = window;
  if (window_) applyFullscreen();
}

void SdlSystemServices::doOpenUrl(const std::string& url) {
#ifdef __EMSCRIPTEN__
  openInNewTab(url.c_str());
#else
  if (SDL_OpenURL(url.c_str()) != 0) log::error("could not open " + url + ": " + SDL_GetError());
#endif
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
