#pragma once
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace game {

// What the player has changed in a level, as text: which hooks are gone and how each hook and
// each switcher's cable is turned (the board), then what the view does (which way each switcher
// faces the camera, which perspective antennas it lines up). The solver names its states by it,
// and the hint looks the live level up by it, so both must read it the same way.
struct LevelStateKey {
  std::string board;
  std::string view;

  std::string full() const { return board + view; }
  // The board part of a full key.
  static std::string boardOf(const std::string& full);
  // Read off a level scene as it is now, seen through the engine's main camera. Pieces are
  // taken in the scene's order, inactive ones too, so that a removed hook keeps its place.
  static LevelStateKey of(const platform::Scene& level);
  // Paths of the starters and turners that a tap on their middle presses from the view as it
  // is, and whose signal meets no perspective antenna on its way: their taps do the same as from
  // any other view that presses them.
  static std::vector<std::string> viewFreeButtons(const platform::Scene& level);
};

}  // namespace game
