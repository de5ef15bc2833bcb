/*
 * Opens and closes the menu and answers its switches. onCreate finds the LevelCounter and binds
 * the clicks; onFrame turns outside presses and the Escape key into MenuOff, MenuOn or quit.
 * MenuOn and MenuOff set opposite visibility on the same objects, and isMenuOn records which ran
 * last. The sound and dark-mode values live in LevelCounter, so the switches read them there.
 */
#include "game/ui/UIManager.hpp"

#include "game/core/RequiredParts.hpp"
#include <algorithm>

#include "game/core/SettingKeys.hpp"
#include "game/core/Sounds.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "game/ui/MoreGames.hpp"
#include "game/ui/Rate.hpp"
#include "game/ui/Vibration.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/core/Contract.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiSystem.hpp"

namespace game {

namespace {
// Absent and destroyed objects are skipped.
void show(const platform::Ref<platform::GameObject>& object, bool on) {
  if (object && !object->destroyed()) object->setActive(on);
}
}  // namespace

// Link and vibration buttons answer through their own static test, any other by whether it takes
// presses. An object without a UiButton counts as working; an absent or destroyed one does not.
bool UIManager::Works(const platform::Ref<platform::GameObject>& object) {
  if (!object || object->destroyed()) return false;
  // Link buttons learn their link when first shown; the links file says it before.
  if (object->getComponent<Rate>()) return Rate::Works(object->engine());
  if (object->getComponent<MoreGames>()) return MoreGames::Works(object->engine());
  if (object->getComponent<Vibration>()) return Vibration::Works(object->engine());
  const auto* button = object->getComponent<platform::UiButton>();
  return !button || button->interactable();
}

void UIManager::onCreate() {
  levelCounter = platform::refTo(engine().findFirst<LevelCounter>());
  // The click handlers use levelCounter without testing it, so they are bound only once it has
  // been found.
  if (!RequiredParts(*this, "UIManager")
           .Need(levelCounter, "a LevelCounter in the loaded scenes")
           .AllPresent())
    return;
  if (button_Menu) clicks.push_back(ButtonBinding::Bind(*button_Menu, [this] { MenuOn(); }));
  if (sound) clicks.push_back(ButtonBinding::Bind(*sound, [this] { SoundClick(); }));
  if (nightMode) clicks.push_back(ButtonBinding::Bind(*nightMode, [this] { SwitchDarkMode(); }));
}

void UIManager::onFrame() {
  // The back key and the presses are the overlay's while one shows.
  if (platform::PublisherSdk::overlayShowingIn(engine())) return;
  const auto& input = engine().system<platform::Input>();
  // Runs before the key test, so an outside press and Escape in one frame close the menu and open
  // it again rather than quit.
  if (input.pointerDown() && !IsPointerOverUIObject(engine())) MenuOff();
  if (input.keyDown(platform::Key::Escape)) {
    if (!isMenuOn) {
      MenuOn();
    } else if (auto* services = engine().findSystem<platform::SystemServices>()) {
      services->quit();
    }
  }
}

bool UIManager::IsPointerOverUIObject(const platform::Engine& engine) {
  const auto* ui = engine.findSystem<platform::UiSystem>();
  const platform::PointerPress* press = ui ? ui->press() : nullptr;
  // No UI system or no press counts as outside the UI, which lets onFrame close the menu.
  if (!press) return false;
  return std::any_of(press->uiHits.begin(), press->uiHits.end(),
                     [](const platform::GameObject* hit) { return hit->layer() == platform::kUiLayer; });
}

void UIManager::MenuOn() {
  ClickSound();
  show(button_Left, true);
  show(button_Right, true);
  show(button_Menu, false);
  // Called after both arrows are switched on, so that show does not undo a change it makes to
  // them.
  levelCounter->UpdateArrows_OnTurnOn();
  show(kfxxbutton, true);
  show(yszcbutton, true);
  show(sound, true);
  show(nightMode, true);
  ShowOptional(true);
  levelCounter->UpdateSoundArrow();
  isMenuOn = true;
}

// Also runs for outside presses while the menu is closed; it then sets the same states again.
void UIManager::MenuOff() {
  // A press outside the UI with the menu closed makes no sound.
  if (isMenuOn) ClickSound();
  show(kfxxbutton, false);
  show(yszcbutton, false);
  show(button_Left, false);
  show(button_Right, false);
  show(button_Menu, true);
  show(sound, false);
  show(nightMode, false);
  ShowOptional(false);
  isMenuOn = false;
}

// The play buttons go the opposite way to the rest. Vibration, more and rate are tested at each
// opening, so one that cannot work stays hidden in the open menu.
void UIManager::ShowOptional(bool on) {
  show(page, on);
  for (const auto& button : playButtons) show(button, !on);
  show(levelGrid, on);
  show(vibration, on && Works(vibration));
  show(colorBlind, on);
  show(more, on && Works(more));
  show(rate, on && Works(rate));
  show(fullScreen, on);
  show(quitbutton, on);
}

// A sound value of 1 means on, and any other is treated as off. Unmuting has to come before
// ClickSound for the click to be heard.
void UIManager::SoundClick() {
  auto* audio = engine().findSystem<platform::AudioManager>();
  if (levelCounter->sound == 1) {
    levelCounter->sound = 0;
    if (audio) audio->setMuted(true);
  } else {
    levelCounter->sound = 1;
    if (audio) audio->setMuted(false);
    // Heard only when sound comes on.
    ClickSound();
  }
  // Saved after either branch, so the stored setting matches the new value.
  if (auto* settings = engine().findSystem<platform::Settings>()) settings->set(SettingKeys::kSound, levelCounter->sound);
  levelCounter->UpdateSoundArrow();
}

void UIManager::SwitchDarkMode() {
  ClickSound();
  levelCounter->SetDarkMode(levelCounter->darkmode != 1, false);
}

void UIManager::ClickSound() { Sounds::Play(engine(), "menu-click"); }

}  // namespace game
