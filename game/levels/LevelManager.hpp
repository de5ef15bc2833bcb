#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Settings;
}

namespace game {

class ArcBall;
class GameControler;
class LevelCounter;

// The ordered level list, the saved progress through it ("current" and "max") and the additive
// loading of level scenes into the main scene. Transitions go through the level counter, which
// calls back into UnloadScene and Load at their end.
class LevelManager : public platform::Component {
 public:
  // Set on the object in the scene: level scene names in play order.
  std::vector<std::string> scenes;
  // Position of the level being played or loaded.
  int currentLevel = 0;
  // Position of the highest unlocked level; the list length once the last level is finished.
  int reachedLevel = 0;

  // Loads the level at `levelToLoad` and prepares it when the load is done.
  void Load(int levelToLoad);
  // The level at `position` is next to load: its scene file is read ahead, so that the load
  // only builds it. Outside the list, nothing.
  void Preload(int position);
  // Removes the loaded level, if any.
  void UnloadScene();
  // Called once per level when its last hook has gone.
  void LevelFinished();
  // A level picked from the menu's grid: an unlocked one is stepped to as the arrows step (the
  // same transition); a locked one, or one outside the list, is refused (false).
  bool ChooseLevel(int position);
  // Called when the last life of a level is lost.
  void RestartLevel();
  // Unlocks one more level and stores how far the player has come.
  void UnlockNextLevel();
  void LoadFailed();
  int GetLastTotalLevel() const { return static_cast<int>(scenes.size()); }

  // Reads the stored progress and starts loading the current level.
  void onCreate() override;

 private:
  void ReadProgress();
  void KeepProgressInList();
  platform::Routine LoadRoutine(std::string scene);
  platform::Settings& Stored() const;

  platform::Ref<LevelCounter> levelCounter;
  platform::Ref<GameControler> gameControler;
  platform::Ref<ArcBall> arcBall;
};

}  // namespace game
