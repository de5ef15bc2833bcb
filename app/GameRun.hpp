#pragma once
#include <SDL.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppOptions.hpp"
#include "app/FrameStats.hpp"
#include "app/Runtime.hpp"
#include "app/Script.hpp"
#include "app/ScriptRunner.hpp"
#include "app/Trace.hpp"
#include "platform/core/Engine.hpp"

namespace app {

// One run of the game as the options ask, frame by frame. The desktop calls frame() in a loop;
// the browser calls it from its animation frames (see FrameDriver.hpp).
class GameRun {
 public:
  // nullptr, with the process's exit code in `failed`, when the run cannot start.
  static std::unique_ptr<GameRun> start(const AppOptions& options, std::FILE* traceOut,
                                        int& failed);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Runs one frame (or rests while asleep); the exit code once the run is over.
  std::optional<int> frame();

  bool headless() const { return runtime_->headless(); }
  bool asleep() const { return runtime_->asleep(); }
  // The app went into or out of the background (the browser tab was hidden or shown).
  void setAsleep(bool asleep);
  // Frames last the exact frame time, so no frame waits for the clock.
  bool exact() const { return exact_; }
  int targetFrameRate() { return runtime_->engine().targetFrameRate(); }
  // After a frame: how long the loop may wait for an event before the run has anything due
  // (the engine's rest, the script's next action, the last frame); 0 for exact frames.
  double restFor() const;
  // The loop waited `seconds` for an event: the frames that time stands for count toward
  // --frames, so a run of N frames lasts as long at rest as in motion.
  void rested(double seconds);
  // How other threads (results of work, the publisher's callbacks) wake a resting loop.
  void wakeWith(std::function<void()> wake);
  platform::Engine& engine() { return runtime_->engine(); }

 private:
  GameRun(const AppOptions& options, std::vector<ScriptStep> steps, std::unique_ptr<Runtime> runtime,
          std::FILE* traceOut);

  AppOptions options_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Trace> trace_;
  ScriptRunner script_;
  platform::Operation startScene_;
  bool exact_;
  int shotFrame_;
  int frameNumber_ = 0;
  Uint64 last_;
  std::optional<FrameStats> stats_;
};

}  // namespace app
