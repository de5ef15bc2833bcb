#pragma once
// The text ids of tween groups, named once.

namespace game {

struct TweenIds {
  // The tutorial level's rocking hint; ending a level completes it.
  static constexpr const char* kTutorial = "Tutorial";
  // Every tween of the lives row.
  static constexpr const char* kLives = "LifesUi";
  // The lives row's fade-in as a level starts.
  static constexpr const char* kLivesFadeIn = "Removing";
  // The pulse of light as a level is finished.
  static constexpr const char* kLevelGlow = "LevelGlow";
};

}  // namespace game
