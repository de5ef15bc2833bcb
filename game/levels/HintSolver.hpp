#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

namespace game {

// The level as the player has left it, copied on the main thread so that a solver can read it
// on another: which hooks are there and how they and the switchers are turned, the view, and
// the lives left. Objects are named by their path in the level scene.
struct HintRequest {
  struct Part {
    std::string path;
    bool present = true;
    // World rotation of what turns: the hook, or a switcher's inner cable.
    platform::Quat rotation{1, 0, 0, 0};
  };
  std::string level;  // the level's scene name
  int position = 0;   // its place in the level list (which decides the lives)
  int lives = 0;
  std::vector<Part> hooks;
  std::vector<Part> switchers;
  platform::Vec3 cameraPosition{0};
  platform::Quat cameraRotation{1, 0, 0, 0};
};

// The next move of a shortest way to finish that costs no life, or that there is none.
struct HintAnswer {
  enum class Kind { Tap, Drag, NoSafeWay };
  Kind kind = Kind::NoSafeWay;
  std::string button;      // Tap: the path of the button to tap
  platform::Vec2 drag{0};  // Drag: the way to drag, in screen directions (x right, y up)
};

// The hint's solver, added by the program where one is linked; without it the hint button stays
// hidden. Its function runs off the main thread and must not touch the engine.
class HintSolver : public platform::EngineSystem {
 public:
  using Solve = std::function<HintAnswer(const HintRequest&)>;
  explicit HintSolver(Solve solve) : solve_(std::move(solve)) {}
  // A copy to carry to another thread: it outlives this system if it must.
  Solve function() const { return solve_; }

 private:
  Solve solve_;
};

}  // namespace game
