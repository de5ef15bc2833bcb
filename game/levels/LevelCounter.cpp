/*
 * Runs the change from one level to another as a chain of tweens: an arrow press, a finished level
 * or a direct step blocks input, covers the screen, shows the new number, and after a timer and a
 * fade of the number unloads the old level and loads the new one. Steps add up in levelOffset
 * until LoadLevel clears it, and localCurrentLevel holds the level that will be loaded. A restart
 * takes a shorter path to the same LoadLevel. Most entry points do nothing while inert is set. The
 * dark mode and sound settings are read and applied here too.
 */
#include "game/levels/LevelCounter.hpp"

#include <algorithm>
#include <string>

#include "game/core/GameControler.hpp"
#include "game/core/LifesUI.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/core/SettingKeys.hpp"
#include "game/core/Sounds.hpp"
#include "game/core/TweenIds.hpp"
#include "game/levels/Fader.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "game/ui/NightModeManager.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/ConfirmDialog.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiText.hpp"

namespace game {

namespace {
constexpr float kTimerSeconds = 0.6f;
// A finished level's moment: the fade starts in this light and turns to the background's colour.
const platform::Color kGlow{1, 0.95f, 0.78f, 1};
// As long as the usual cover fade. After the first level that fade lasts 1.5 s, so the colour
// settles before the cover is full.
constexpr float kGlowSeconds = 0.5f;
}  // namespace

void LevelCounter::onCreate() {
  lifesUI = platform::refTo(engine().findFirst<LifesUI>());
  if (Fader* marker = engine().findFirst<Fader>())
    fader = platform::refTo(marker->gameObject().getComponent<platform::MeshRenderer>());
  gameControler = platform::refTo(GameControler::Get(engine()));
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  // The object the timers run on. FadeFader and FadeText use it too when there is no fader or
  // number.
  timer = platform::refTo(&gameObject().scene().createObject("Timer", &gameObject()));
  if (textObject) text = platform::refTo(textObject->getComponent<platform::UiText>());
  // Transitions still run their timelines without a fader or a number; the player just sees less.
  inert = !RequiredParts(*this, "LevelCounter")
               .Need(levelManager, "a LevelManager in the loaded scenes")
               .Need(gameControler, "a GameControler in the loaded scenes")
               .Want(fader, "a Fader with a MeshRenderer")
               .Want(text, "a UiText on textObject")
               .AllPresent();
  if (buttonLeft) BindArrow(*buttonLeft, false);
  if (buttonRight) BindArrow(*buttonRight, true);
  // The screen stays covered until the first level is ready.
  SetFaderAlpha(1);
  SetTextAlpha(0);
  // Looked up before ReadSettings, which may call SetDarkMode; any later and the stored mode would
  // not reach the manager.
  nightModeManager = platform::refTo(engine().findFirst<NightModeManager>());
  ReadSettings();
}

// A stored value other than 1 counts as off; a first run stores the defaults.
void LevelCounter::ReadSettings() {
  auto* settings = engine().findSystem<platform::Settings>();
  if (!settings) return;
  if (settings->has(SettingKeys::kDarkMode)) {
    darkmode = settings->get(SettingKeys::kDarkMode);
    // SetDarkMode stores the value again as 0 or 1, so a stored 5 becomes 0.
    SetDarkMode(darkmode == 1, true);
  } else {
    settings->set(SettingKeys::kDarkMode, 0);
  }
  if (settings->has(SettingKeys::kSound)) {
    sound = settings->get(SettingKeys::kSound);
    if (auto* audio = engine().findSystem<platform::AudioManager>()) audio->setMuted(sound != 1);
  } else {
    settings->set(SettingKeys::kSound, 1);
  }
}

void LevelCounter::SetDarkMode(bool on, bool firstTime) {
  if (nightModeManager) nightModeManager->SetNightMode(on, firstTime);
  darkmode = on ? 1 : 0;
  if (auto* settings = engine().findSystem<platform::Settings>()) settings->set(SettingKeys::kDarkMode, darkmode);
}

// Reads the setting afresh, so a change stored elsewhere shows as well; the icon is at half alpha
// for any value but 1.
void LevelCounter::UpdateSoundArrow() {
  if (auto* settings = engine().findSystem<platform::Settings>()) sound = settings->get(SettingKeys::kSound);
  if (!soundButton) return;
  if (auto* image = soundButton->getComponent<platform::UiImage>()) image->setAlpha(sound == 1 ? 1.f : 0.5f);
}

// The UI clicks a button on release; a click is the arrow's press.
void LevelCounter::BindArrow(platform::GameObject& arrow, bool nex) {
  (nex ? rightClick : leftClick) = ButtonBinding::Bind(arrow, [this, nex] {
    // The sound goes first because ClickDown may change the blocked flags it checks: a step left
    // from level 1 to level 0 blocks the left arrow, and the click would then be silent.
    ClickSound(nex);
    ClickDown(nex);
    ClickUp();
  });
}

// Presses made before the load add up: from level 3, two steps right give an offset of 2 and level
// 5. Each press starts the timeline again, so only the last one loads.
void LevelCounter::NextLevel(bool next, bool levelFinished) {
  if (inert) return;
  BeginTransition(levelFinished);
  levelOffset += next ? 1 : -1;
  WrapOrUpdateArrows();
  ShowTransition(levelFinished);
}

void LevelCounter::StepTo(int position) {
  if (inert) return;
  BeginTransition(false);
  // An absolute position turned into an offset: from level 4 to position 9 it is 5. Nothing is
  // wrapped here, so position must be an existing level, counted from 0.
  levelOffset = position - levelManager->currentLevel;
  UpdateArrows_OnTurnOn();
  ShowTransition(false);
}

void LevelCounter::BeginTransition(bool levelFinished) {
  // A new number makes an unlock still waiting on an advert or a dialog out of date; see
  // UnlockByAdvert.
  ++transitions;
  gameControler->BlockInput(true);
  // Comes before this transition starts any tween of its own, so it cannot stop those.
  StopTweensAndSounds();
  StopTimerAndFaderTweens();
  auto& tweens = engine().system<platform::TweenEngine>();
  // Leaving the level ends the tutorial hint in its final state, and a finished level's glow.
  if (tweens.isTweening(TweenIds::kTutorial)) tweens.complete(TweenIds::kTutorial);
  // Ended before GlowFader starts another, or two glows could write the fader's colour at once.
  if (tweens.isTweening(TweenIds::kLevelGlow)) tweens.complete(TweenIds::kLevelGlow);
  if (lifesUI) lifesUI->HideLifes();

  // The level being left, not the one stepped to: finishing the first level gets longer times.
  const bool firstLevel = levelManager->currentLevel == 0;
  if (levelFinished) {
    SetFaderAlpha(0);
    SetTextAlpha(0);
    faderTween = FadeFader(1, firstLevel ? 1.5f : 0.5f);
    GlowFader(kGlowSeconds);
    // A fade of no length works as a delayed switch: the number appears all at once when the delay
    // is over, and the finish sound plays with it.
    textTween =
        FadeText(1, 0).setDelay(firstLevel ? 2.f : 1.f).onComplete([this] { FinishedSound(); });
  } else {
    SetFaderAlpha(1);
    SetTextAlpha(1);
  }
}

// Needs levelOffset in its final state, wrapped if need be, as the level to load is fixed here and
// preloaded while the number is showing.
void LevelCounter::ShowTransition(bool levelFinished) {
  const bool firstLevel = levelManager->currentLevel == 0;
  localCurrentLevel = DisplayedLevel();
  levelManager->Preload(localCurrentLevel);

  // With the text tween already killed in BeginTransition, this drops both ways in which an
  // earlier step could still reach LoadLevel.
  timerTween.kill();
  if (levelFinished) {
    timerTween =
        StartTimer(firstLevel ? 2.f : 1.f).onComplete([this] { EndCounterLevelFinished(); });
  } else {
    timerTween = StartTimer(0).onComplete([this] { EndCounter(); });
    Sounds::Play(engine(), "level-swap-locked");
  }
  // Levels count from 0 but are shown from 1.
  ChangeText(localCurrentLevel + 1);
}

// Once all levels are finished, reachedLevel is one past the last index. With 10 levels it is 10:
// a step right from 9 gives 10 and turns into offset -9, level 0; a step left from 0 gives -1 and
// turns into offset 9, level 9.
void LevelCounter::WrapOrUpdateArrows() {
  UpdateArrows_OnTurnOn();
  if (!AllLevelsFinished()) return;
  const int reached = levelManager->reachedLevel;
  const int current = levelManager->currentLevel;
  if (current + levelOffset == reached)
    levelOffset = -current;
  else if (current + levelOffset == -1)
    levelOffset = reached - current - 1;
}

void LevelCounter::UpdateArrows() {
  if (inert) return;
  // Past the highest unlocked level the right arrow asks for an advert instead of refusing.
  rightBlocked = false;
  SetArrowTakesPresses(buttonRight, true);
  leftBlocked = DisplayedLevel() == 0;
  SetArrowTakesPresses(buttonLeft, !leftBlocked);
}

void LevelCounter::UpdateArrows_OnTurnOn() {
  if (inert) return;
  if (!AllLevelsFinished()) {
    UpdateArrows();
    return;
  }
  // With every level finished the steps wrap round, so neither end blocks an arrow.
  rightBlocked = leftBlocked = false;
  SetArrowTakesPresses(buttonLeft, true);
  SetArrowTakesPresses(buttonRight, true);
}

void LevelCounter::ClickDown(bool nex) {
  if (inert) return;
  if (nex ? rightBlocked : leftBlocked) return;
  // The level shown is the highest one unlocked, so the next is still locked. With reachedLevel 4,
  // a press at 3 steps on and a press at 4 leads to the advert.
  if (nex && DisplayedLevel() == levelManager->reachedLevel) {
    UnlockByAdvert(nex);
    return;
  }
  NextLevel(nex, false);
}

void LevelCounter::UnlockByAdvert(bool nex) {
  auto* sdk = engine().findSystem<platform::PublisherSdk>();
  if (!sdk) {
    platform::log::error("LevelCounter on \"" + gameObject().path() +
                         "\": no publisher SDK, so no advert can unlock the next level");
    return;
  }
  // The advert, or the player's yes, may come after the counter has gone, and long after it was
  // asked for: it unlocks only what it was asked for.
  auto unlock = advertWatched.guard([this, nex, displayed = DisplayedLevel(), asked = transitions] {
    // The level alone would not tell: a restart, or a step left and one right, ends on the same
    // level but raises transitions.
    if (transitions != asked || DisplayedLevel() != displayed) {
      platform::log::warning(
          "LevelCounter on \"" + gameObject().path() +
          "\": the rewarded advert completed after the level changed; nothing unlocked");
      return;
    }
    // Raised before the step, so that unlocking the last level wraps to the first as a step
    // past the end does once every level is finished.
    levelManager->UnlockNextLevel();
    NextLevel(nex, false);
    platform::log::info("激励");
  });
  // Where no adverts are served, the player's yes to a question runs the same unlock. The return
  // matters, as unlock has been moved away by then.
  if (!sdk->servesAdverts()) {
    platform::ConfirmDialog::open(engine(), kSkipQuestion, kSkipYes, kSkipNo, std::move(unlock));
    return;
  }
  platform::PublisherSdk::RewardedListener listener;
  listener.loaded = [] { platform::log::info("加载广告"); };
  listener.completed = std::move(unlock);
  sdk->showRewardedVideo(std::move(listener));
}

void LevelCounter::ClickSound(bool nex) {
  if (nex ? rightBlocked : leftBlocked) return;
  Sounds::Play(engine(), "level-swap-click");
}

void LevelCounter::RestartLevel() {
  if (inert) return;
  ++transitions;
  StopTimerAndFaderTweens();
  SetFaderAlpha(0);
  SetTextAlpha(0);
  faderTween = FadeFader(1, 1).setDelay(0.8f).onComplete([this] { StopTweensAndSounds(); });
  timerTween.kill();
  timerTween = StartTimer(2).onComplete([this] { LoadLevel(); });
  levelManager->Preload(localCurrentLevel);
}

// Follows the timeline's three handles, so UnFade counts as changing until the cover is clear. The
// glow has no handle and is not counted.
bool LevelCounter::IsChanging() const {
  return timerTween.isActive() || textTween.isActive() || faderTween.isActive();
}

void LevelCounter::UnFade() {
  faderTween.kill();
  // InCubic starts slowly: halfway through, only 0.125 of the way is done, so a full cover is
  // still at alpha 0.875.
  faderTween = FadeFader(0, 1).setEase(platform::Ease::InCubic);
}

void LevelCounter::EndCounter() {
  textTween.kill();
  textTween = FadeText(0, 1).onComplete([this] { LoadLevel(); });
}

void LevelCounter::EndCounterLevelFinished() {
  textTween.kill();
  textTween = FadeText(0, 0.5f).setDelay(0.5f).onComplete([this] { LoadLevel(); });
}

void LevelCounter::LoadLevel() {
  // Cleared because the loaded level already includes the step: with currentLevel moved from 3 to
  // 4, an offset of 1 left behind would make DisplayedLevel 5.
  levelOffset = 0;
  levelManager->UnloadScene();
  levelManager->Load(localCurrentLevel);
}

void LevelCounter::FinishedSound() { Sounds::Play(engine(), "level-finish"); }

// Leaves timerTween running; ShowTransition and RestartLevel kill it themselves just before they
// start their own.
void LevelCounter::StopTimerAndFaderTweens() {
  faderTween.kill();
  textTween.kill();
}

// Uses gameControler unchecked, so callers must have passed the inert test first.
void LevelCounter::StopTweensAndSounds() { gameControler->StopAllTweensAndSounds(); }

void LevelCounter::ChangeText(int input) {
  if (text) text->setText(std::to_string(input));
}

void LevelCounter::SetArrowTakesPresses(const platform::Ref<platform::GameObject>& arrow,
                                        bool takes) {
  if (!arrow) return;
  if (auto* button = arrow->getComponent<platform::UiButton>()) button->setInteractable(takes);
}

void LevelCounter::SetFaderAlpha(float alpha) {
  if (fader) fader->material()->setAlpha(alpha);
}

void LevelCounter::SetTextAlpha(float alpha) {
  if (text) text->setAlpha(alpha);
}

platform::TweenHandle LevelCounter::FadeFader(float alpha, float seconds) {
  auto& tweens = engine().system<platform::TweenEngine>();
  platform::MeshRenderer* renderer = fader.get();
  // A timer of the same length stands in for the fade, so that delays and onComplete steps chained
  // to it still run.
  if (!renderer) return tweens.timer(*timer, seconds);
  return tweens.floatTo([renderer] { return renderer->material()->alpha(); },
                        [renderer](float a) { renderer->material()->setAlpha(a); }, alpha, seconds,
                        fader.weak());
}

void LevelCounter::GlowFader(float seconds) {
  platform::MeshRenderer* renderer = fader.get();
  const platform::Camera* camera = platform::Camera::main(engine());
  if (!renderer || !camera) return;
  // Towards the background as it is at each step: the night mode may change it meanwhile.
  const auto glow = [renderer, camera](float t) {
    const platform::Color& to = camera->backgroundColor;
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    renderer->material()->setColor(
        {mix(kGlow.r, to.r), mix(kGlow.g, to.g), mix(kGlow.b, to.b), renderer->material()->alpha()});
  };
  // Sets the starting colour at once, without waiting for the tween's first step.
  glow(0);
  engine()
      .system<platform::TweenEngine>()
      .floatTo([] { return 0.f; }, glow, 1, seconds, fader.weak())
      .setEase(platform::Ease::OutCubic)
      .setId(TweenIds::kLevelGlow);
}

platform::TweenHandle LevelCounter::FadeText(float alpha, float seconds) {
  auto& tweens = engine().system<platform::TweenEngine>();
  platform::UiText* label = text.get();
  // As in FadeFader, a timer keeps the chain going: LoadLevel hangs on the end of this fade.
  if (!label) return tweens.timer(*timer, seconds);
  return tweens.floatTo([label] { return label->alpha(); },
                        [label](float a) { label->setAlpha(a); }, alpha, seconds, text.weak());
}

platform::TweenHandle LevelCounter::StartTimer(float delay) {
  return engine()
      .system<platform::TweenEngine>()
      .timer(*timer, kTimerSeconds)
      .setDelay(delay)
      .setId(&gameObject());
}

bool LevelCounter::AllLevelsFinished() const {
  return levelManager->GetLastTotalLevel() == levelManager->reachedLevel;
}

// Includes steps not loaded yet, so the arrows and the advert check go by the number on show and
// not by the level still open.
int LevelCounter::DisplayedLevel() const { return levelManager->currentLevel + levelOffset; }

}  // namespace game
