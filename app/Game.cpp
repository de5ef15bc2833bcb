/*
 * Starts a run and hands it to the frame driver, or returns the exit code of a failed start.
 */
#include "app/Game.hpp"

#include "app/FrameDriver.hpp"
#include "app/GameRun.hpp"

namespace app {

int runGame(const AppOptions& o, std::FILE* traceOut) {
  int failed = 0;
  std::unique_ptr<GameRun> run = GameRun::start(o, traceOut, failed);
  if (!run) return failed;
  return driveFrames(std::move(run));
}

}  // namespace app
