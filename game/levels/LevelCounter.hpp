#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {
class GameObject;
class MeshRenderer;
class UiText;
}  // namespace platform

namespace game {

class GameControler;
class LevelManager;
class LifesUI;
class NightModeManager;

// Runs every change of level: the fade of the screen, the level number shown meanwhile, the two
// arrows that step between unlocked levels, the restart after the last life and the unlock of the
// next level by a rewarded advert (where no publisher serves adverts, by the player's yes to
// skipping the level). At the end of each transition it has the level manager unload
// the old level and load the new one.
class LevelCounter : public platform::Component {
 public:
  static constexpr const char* kSkipQuestion = "Skip this level?";
  static constexpr const char* kSkipYes = "Skip";
  static constexpr const char* kSkipNo = "Not now";

  // Set on the object in the scene: the arrows (each with a UiButton) and the level-number text.
  platform::Ref<platform::GameObject> buttonLeft;
  platform::Ref<platform::GameObject> buttonRight;
  platform::Ref<platform::GameObject> textObject;
  // Displayed position minus the level manager's current one; 0 whenever nothing is pending.
  int levelOffset = 0;
  // The menu's sound switch (a UiImage shows the setting), set in the scene.
  platform::Ref<platform::GameObject> soundButton;
  // The player's settings, read from the stored "sound" and "darkmode" at creation.
  int sound = 1;     // 1 on, anything else off
  int darkmode = 0;  // 1 on, 0 off

  // The level-change transition: after a finished level (true, true) or an arrow step.
  void NextLevel(bool next, bool levelFinished);
  // The arrow step's transition straight to the level at `position`.
  void StepTo(int position);
  // Covers the screen and loads the same level again, showing no number.
  void RestartLevel();
  // Whether a level change, a restart or the uncovering after a load is under way.
  bool IsChanging() const;
  // Uncovers the screen over 1 s once a level is ready.
  void UnFade();
  void SetLocalLevel(int levelnr) { localCurrentLevel = levelnr; }
  // Arrow blocks for the displayed position.
  void UpdateArrows();
  // Arrow blocks for the level being played (when the menu opens).
  void UpdateArrows_OnTurnOn();
  // An arrow press (`nex` for the right arrow): one step, or the rewarded-advert unlock.
  void ClickDown(bool nex);
  // Holding an arrow does not repeat.
  void ClickUp() {}
  void ClickSound(bool nex);
  // Applies night mode (over 0.3 s unless `firstTime`) and stores "darkmode".
  void SetDarkMode(bool on, bool firstTime);
  // The sound switch shows the stored sound setting: full alpha on, half off.
  void UpdateSoundArrow();

  void onCreate() override;

 private:
  void ReadSettings();
  void BeginTransition(bool levelFinished);
  void ShowTransition(bool levelFinished);
  void FinishedSound();
  void StopTimerAndFaderTweens();
  void StopTweensAndSounds();
  void EndCounter();
  void EndCounterLevelFinished();
  void LoadLevel();
  void ChangeText(int input);
  void UnlockByAdvert(bool nex);
  void BindArrow(platform::GameObject& arrow, bool nex);
  void SetArrowTakesPresses(const platform::Ref<platform::GameObject>& arrow, bool takes);
  void WrapOrUpdateArrows();
  void SetFaderAlpha(float alpha);
  void SetTextAlpha(float alpha);
  platform::TweenHandle FadeFader(float alpha, float seconds);
  void GlowFader(float seconds);
  platform::TweenHandle FadeText(float alpha, float seconds);
  platform::TweenHandle StartTimer(float delay);
  bool AllLevelsFinished() const;
  int DisplayedLevel() const;

  platform::Ref<platform::UiText> text;
  int localCurrentLevel = 0;
  platform::Ref<LevelManager> levelManager;
  platform::TweenHandle timerTween;
  platform::TweenHandle textTween;
  platform::TweenHandle faderTween;
  platform::Ref<platform::GameObject> timer;
  platform::Ref<GameControler> gameControler;
  bool rightBlocked = false;
  bool leftBlocked = false;
  platform::Ref<platform::MeshRenderer> fader;
  platform::Ref<LifesUI> lifesUI;
  platform::Ref<NightModeManager> nightModeManager;
  // Counts level changes begun, so that a late advert completion can tell whether one came between.
  int transitions = 0;
  bool inert = false;
  platform::Connection leftClick;
  platform::Connection rightClick;
  platform::Connection advertWatched;
};

}  // namespace game
