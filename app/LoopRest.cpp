#include "app/LoopRest.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace app {

double SdlLoopWaits::now() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void SdlLoopWaits::sleep(double seconds) { SDL_Delay(Uint32(seconds * 1000.0)); }

void SdlLoopWaits::waitForEvent(double seconds) {
  // Rounded up: waking a little early would only cost a frame that finds the delay not yet over.
  SDL_WaitEventTimeout(nullptr, int(std::ceil(seconds * 1000.0)));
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
