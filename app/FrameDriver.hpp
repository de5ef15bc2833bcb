#pragma once
#include <memory>

#include "app/GameRun.hpp"

namespace app {

// Runs `run` to its end and returns its exit code. On the desktop: a loop kept at the engine's
// frame-rate cap that idles while the app is asleep. In the browser: the page's animation frames
// drive a windowed run, a hidden tab stops them, and the page is told how the run ended; it never
// returns.
int driveFrames(std::unique_ptr<GameRun> run);

}  // namespace app
