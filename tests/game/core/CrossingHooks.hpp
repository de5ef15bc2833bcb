#pragma once
#include "tests/game/TestWorld.hpp"

namespace game::testing {

// A hook with a barb at its front, and a resting hook across the line the barb sweeps back on.
struct Crossing {
  explicit Crossing(TestWorld& world)
      : striker(world.hook(hookShape(4, {{1, 0, 4}}))),
        struck(world.hook(hookShape(4), {0.5f, -1, 1},
                          platform::lookRotation({0, 1, 0}, {0, 0, -1}))) {}
  platform::GameObject& striker;
  platform::GameObject& struck;
};

}  // namespace game::testing
