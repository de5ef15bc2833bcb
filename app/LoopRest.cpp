#include "app/LoopRest.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

double SdlLoopWaits::now() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void SdlLoopWaits::sleep(double seconds) { SDL_Delay(Uint32(seconds * 1000.0)); }

namespace {

// Video drivers whose SDL_WaitEventTimeout sleeps in the system until an event comes. With the
// others (offscreen, Android's, no video at all) SDL looks every millisecond.
bool waitsInTheSystem() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  for (const char* blocking : {"x11", "wayland", "windows", "cocoa"})
    if (std::strcmp(driver, blocking) == 0) return true;
  return false;
}

}  // namespace

void SdlLoopWaits::waitForEvent(double seconds) {
  // Rounded up: waking a little early would only cost a frame that finds the delay not yet over.
  const int millis = int(std::ceil(seconds * 1000.0));
  if (waitsInTheSystem()) {
    SDL_WaitEventTimeout(nullptr, millis);
    return;
  }
  // Looked at a frame's time apart, as often as the loop ran before it could rest.
  constexpr Uint32 kLook = 16;
  const Uint64 end = SDL_GetTicks64() + Uint64(millis);
  while (!SDL_PollEvent(nullptr)) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= end) return;
    SDL_Delay(Uint32(std::min<Uint64>(kLook, end - now)));
  }
}

double waitForNextFrame(LoopWaits& waits, double frameStart, double rest, int fps) {
  const double budget = 1.0 / std::max(1, fps);
  const double spent = waits.now() - frameStart;
  if (rest > budget) {
    const double from = waits.now();
    waits.waitForEvent(std::max(0.0, std::min(rest, kLongestRest) - spent));
    return waits.now() - from;
  }
  if (spent < budget) waits.sleep(budget - spent);
  return 0;
}

}  // namespace app
