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

void LevelManager::RestartLevel() {}

}  // namespace game
