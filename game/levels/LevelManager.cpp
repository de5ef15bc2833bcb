#include "game/levels/LevelManager.hpp"

#include "platform/core/Log.hpp"

namespace game {

void LevelManager::LevelFinished() {
  if (reachedLevel < GetLastTotalLevel()) {
    platform::log::info("reachedLevel < GetLastTotalLevel()");
    if (currentLevel == reachedLevel) {
      platform::log::info("setmax");
      ++reachedLevel;
    }
  }
}

// The level counter, which reloads the level, comes with the rest of the level flow.
void LevelManager::RestartLevel() {}

}  // namespace game
