#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace game {

// The ordered level list and the progress through it. Only what the puzzle calls is here so
// far: the current position, the finish of a level and the restart.
class LevelManager : public platform::Component {
 public:
  // Set on the object in the scene: level scene names in play order.
  std::vector<std::string> scenes;
  int currentLevel = 0;
  int reachedLevel = 0;

  // Called once per level when its last hook has gone.
  void LevelFinished();
  // Called when the last life of a level is lost.
  void RestartLevel();
  int GetLastTotalLevel() const { return static_cast<int>(scenes.size()); }
};

}  // namespace game
