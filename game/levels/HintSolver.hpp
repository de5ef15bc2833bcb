#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"

namespace game {

// The level as the player has left it, copied on the main thread so that a solver can read it
// on another: the level's scene name and its state key (LevelStateKey), and the buttons whose
// taps do not depend on the view (LevelStateKey::viewFreeButtons).
struct HintRequest {
  std::string level;
  std::string key;
  std::vector<std::string> viewFreeButtons = {};
};

// The next move of a shortest way to finish that costs no life, or that there is none; or that
// the solver knows the level as it is only from another view, or does not know it at all. Objects
// are named by their path in the level scene.
struct HintAnswer {
  enum class Kind { Tap, View, NoSafeWay, OtherView, NoHint };
  Kind kind = Kind::NoHint;
  // Tap: the button to tap; View: the one to tap once the view lines up the antennas.
  std::string button;
  // View: look from the first antenna through the second.
  std::string viewFrom;
  std::string viewTo;
  // What went wrong reading the solver's data, for one error line on the main thread.
  std::string error;
};

// The hint's solver, added with the game's systems (the shipped levels' tables); without it the
// hint button stays hidden. Its function runs off the main thread and must not touch the engine.
class HintSolver : public platform::EngineSystem {
 public:
  using Solve = std::function<HintAnswer(const HintRequest&)>;
  explicit HintSolver(Solve solve) : solve_(std::move(solve)) {}
  // Another solver from now on (a test's stand-in).
  void use(Solve solve) { solve_ = std::move(solve); }
  // A copy to carry to another thread: it outlives this system if it must.
  Solve function() const { return solve_; }

 private:
  Solve solve_;
};

}  // namespace game
