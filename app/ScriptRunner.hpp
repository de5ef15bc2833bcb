#pragma once
#include <vector>

#include "app/Script.hpp"
#include "platform/core/Engine.hpp"

namespace app {

class Trace;

// Plays a script's actions as input, at their times, through the engine's input.
class ScriptRunner {
 public:
  ScriptRunner(platform::Engine& engine, std::vector<ScriptStep> steps, Trace* trace);
  // Call before each frame, which will last `dt`; queues the input due by its end. False once a
  // stop is reached.
  bool beforeFrame(float dt);
  // Game time until the next action is due; 0 while a gesture is under way.
  double restFor() const;

 private:
  struct Gesture {
    platform::Vec2 from, offset;
    double start = 0, seconds = 0;
    bool pressed = false;
  };
  void start(const ScriptStep& step, double time, float dt);
  bool pixelOfObject(const std::string& name, platform::Vec2& out) const;
  bool pixelOfUi(const std::string& name, platform::Vec2& out) const;
  void note(const std::string& text, float dt) const;

  platform::Engine& engine_;
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::vector<Gesture> gestures_;
  Trace* trace_;
};

}  // namespace app
