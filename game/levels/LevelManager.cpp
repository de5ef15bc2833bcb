#include "game/levels/LevelManager.hpp"

#include <algorithm>

#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/SettingKeys.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/ui/ColorBlindPalette.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/ScenePrefetcher.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/services/Settings.hpp"

namespace game {

namespace {
constexpr const char* kTutorialScene = "Tutorial";
// The level shown as 5 is the first that earns an interstitial advert.
constexpr int kFirstAdvertLevel = 4;
}  // namespace

void LevelManager::onCreate() {
  gameControler = platform::refTo(GameControler::Get(engine()));
  arcBall = platform::refTo(engine().findFirst<ArcBall>());
  levelCounter = platform::refTo(engine().findFirst<LevelCounter>());
  ReadProgress();
  if (scenes.empty()) {
    platform::log::warning("LevelManager on \"" + gameObject().path() +
                           "\": the level list is empty, no level is loaded");
    return;
  }
  KeepProgressInList();
  if (levelCounter) levelCounter->SetLocalLevel(currentLevel);
  Load(currentLevel);
}

platform::Settings& LevelManager::Stored() const { return engine().system<platform::Settings>(); }

void LevelManager::ReadProgress() {
  platform::Settings& settings = Stored();
  // Each on its own: a position lost to a damaged value must not cost the other one.
  currentLevel = settings.get(SettingKeys::kCurrent);
  reachedLevel = settings.get(SettingKeys::kMax);
  if (!settings.has(SettingKeys::kCurrent)) settings.set(SettingKeys::kCurrent, currentLevel);
  if (!settings.has(SettingKeys::kMax)) settings.set(SettingKeys::kMax, reachedLevel);
}

// Stored positions from a longer list, or a damaged file, must never index outside this list,
// and a level beyond the highest unlocked one was never earned: the arrows step only between
// 0 <= current <= max <= the level count, with current below the count.
void LevelManager::KeepProgressInList() {
  const int count = GetLastTotalLevel();
  const int reached = std::clamp(reachedLevel, 0, count);
  const int current = std::min(std::clamp(currentLevel, 0, count - 1), reached);
  if (current == currentLevel && reached == reachedLevel) return;
  platform::Settings& settings = Stored();
  platform::log::warning(
      settings.file().string() + ": stored \"current\" " + std::to_string(currentLevel) +
      " and \"max\" " + std::to_string(reachedLevel) + " do not fit the " + std::to_string(count) +
      " levels; using " + std::to_string(current) + " and " + std::to_string(reached));
  currentLevel = current;
  reachedLevel = reached;
  settings.set(SettingKeys::kCurrent, currentLevel);
  settings.set(SettingKeys::kMax, reachedLevel);
}

void LevelManager::Load(int levelToLoad) {
  if (levelToLoad < 0 || levelToLoad >= GetLastTotalLevel()) {
    platform::log::error("LevelManager: level " + std::to_string(levelToLoad) +
                         " is outside the level list of " + std::to_string(GetLastTotalLevel()));
    return;
  }
  currentLevel = levelToLoad;
  startRoutine(LoadRoutine(scenes[static_cast<std::size_t>(levelToLoad)]));
}

platform::Routine LevelManager::LoadRoutine(std::string scene) {
  co_await platform::WaitFor{engine().loadSceneAsync(scene)};
  const bool loaded = engine().findScene(scene) != nullptr;
  Stored().set(SettingKeys::kCurrent, currentLevel);
  // Both preparations search the loaded scenes, so they wait for the load.
  arcBall->Prepare();
  gameControler->Prepare();
  if (ColorBlindPalette* palette = engine().findFirst<ColorBlindPalette>()) palette->LevelLoaded();
  if (levelCounter) levelCounter->UnFade();
  if (!loaded) {
    LoadFailed();
    co_return;
  }
  if (scene == kTutorialScene && currentLevel >= reachedLevel) arcBall->TutorialTest();
}

// The loader has logged why. The player is told in one line and is not kept there: the restart
// button tries again, and the next level is open even when this one was the furthest reached.
void LevelManager::LoadFailed() {
  if (currentLevel == reachedLevel && reachedLevel + 1 < GetLastTotalLevel()) {
    UnlockNextLevel();
    if (levelCounter) levelCounter->UpdateArrows();
  }
  if (HintButton* line = engine().findFirst<HintButton>())
    line->Tell("Level " + std::to_string(currentLevel + 1) + " did not load: retry, or go on in the menu");
}

void LevelManager::Preload(int position) {
  if (position < 0 || position >= GetLastTotalLevel()) return;
  if (auto* prefetcher = engine().findSystem<platform::ScenePrefetcher>())
    prefetcher->prefetch(scenes[static_cast<std::size_t>(position)]);
}

void LevelManager::UnloadScene() {
  LevelContainer* container = engine().findFirst<LevelContainer>();
  if (!container) return;
  // The whole level scene goes, with the level's own (inactive) camera object, so that nothing
  // piles up over a long session. It stops counting as loaded at once.
  engine().unloadScene(container->gameObject().scene());
}

void LevelManager::LevelFinished() {
  if (reachedLevel < GetLastTotalLevel()) {
    platform::log::info("reachedLevel < GetLastTotalLevel()");
    if (currentLevel == reachedLevel) {
      if (currentLevel >= kFirstAdvertLevel) {
        auto* sdk = engine().findSystem<platform::PublisherSdk>();
        if (sdk && sdk->servesAdverts()) sdk->showInterstitial();
      }
      platform::log::info("setmax");
      UnlockNextLevel();
    }
  }
  if (levelCounter) levelCounter->NextLevel(true, true);
}

bool LevelManager::ChooseLevel(int position) {
  if (!levelCounter || position < 0 || position >= GetLastTotalLevel() || position > reachedLevel) return false;
  levelCounter->StepTo(position);
  return true;
}

void LevelManager::UnlockNextLevel() {
  // Never past the end of the list.
  reachedLevel = std::min(reachedLevel + 1, GetLastTotalLevel());
  Stored().set(SettingKeys::kMax, reachedLevel);
}

void LevelManager::RestartLevel() {
  if (levelCounter) levelCounter->RestartLevel();
}

}  // namespace game
