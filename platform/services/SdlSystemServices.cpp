#include "platform/services/SdlSystemServices.hpp"

#include <SDL.h>

#include <string>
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

// The page switches full screen itself, in the pointer's release handler (index.html).
EM_JS(void, holdPageFullscreenButton, (bool held), { Module.tetherFullscreenHeld = held; });

EM_JS(bool, pageIsFullscreen, (), { return document.fullscreenElement !== null; });

EM_JS(bool, browserVibrates, (), { return typeof navigator.vibrate === 'function'; });

EM_JS(void, browserVibrate, (int milliseconds), { navigator.vibrate(milliseconds); });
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

#ifdef __EMSCRIPTEN__
void SdlSystemServices::holdFullscreenButton(bool held) { holdPageFullscreenButton(held); }
#endif

bool SdlSystemServices::isFullscreen() const {
#ifdef __EMSCRIPTEN__
  return pageIsFullscreen();
#endif
  if (!window_) return fullscreen_;
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlSystemServices::isPhone() const {
  const std::string name = SDL_GetPlatform();
  return name == "Android" || name == "iOS";
}

void SdlSystemServices::applyFullscreen() {
#ifdef __EMSCRIPTEN__
  // SDL's own switch in the browser is refused outside an input event and lays the game out for
  // a size of its own; the page has switched already, and the canvas follows the page.
  return;
#endif
  // Desktop full screen keeps the display mode, so switching is quick and the desktop survives.
  if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::error(std::string("could not switch full screen ") + (fullscreen_ ? "on" : "off") + ": " +
               SDL_GetError());
}

SdlSystemServices::~SdlSystemServices() {
  if (rumble_) SDL_HapticClose(rumble_);
  if (rumbleTried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlSystemServices::openRumble() {
  rumbleTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    log::info(std::string("no vibration: ") + SDL_GetError());
    return;
  }
  for (int i = 0; i < SDL_NumHaptics() && !rumble_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      rumble_ = haptic;
    } else {
      SDL_HapticClose(haptic);
    }
  }
  if (!rumble_) log::info("no vibration: no device with rumble");
}

bool SdlSystemServices::canVibrate() {
#ifdef __EMSCRIPTEN__
  return browserVibrates();
#else
  if (!rumbleTried_) openRumble();
  return rumble_ != nullptr;
#endif
}

void SdlSystemServices::doVibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
  if (browserVibrates()) browserVibrate(milliseconds);
  return;
#endif
  if (!rumbleTried_) openRumble();
  constexpr float kStrength = 0.6f;
  if (rumble_ && SDL_HapticRumblePlay(rumble_, kStrength, Uint32(milliseconds)) != 0)
    log::error(std::string("could not vibrate: ") + SDL_GetError());
}

}  // namespace platform
