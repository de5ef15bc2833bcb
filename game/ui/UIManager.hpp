#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

class LevelCounter;

// The menu: opened by its button or the back key, closed by any press outside the UI. It shows
// the level arrows, the sound and night-mode switches, the publisher's buttons and the links;
// the back key quits from an open menu. The open menu is a page of its own over the game.
class UIManager : public platform::Component {
 public:
  // Set on the object in the scene; the optional ones may be absent or destroyed.
  platform::Ref<platform::GameObject> button_Menu;
  platform::Ref<platform::GameObject> button_Left;
  platform::Ref<platform::GameObject> button_Right;
  platform::Ref<platform::GameObject> sound;
  platform::Ref<platform::GameObject> nightMode;
  platform::Ref<platform::GameObject> fullScreen;  // optional
  platform::Ref<platform::GameObject> quitbutton;  // optional
  platform::Ref<platform::GameObject> more;        // optional
  platform::Ref<platform::GameObject> rate;        // optional
  bool isMenuOn = false;
  platform::Ref<platform::GameObject> kfxxbutton;  // optional: destroyed when contact info fails
  platform::Ref<platform::GameObject> yszcbutton;
  platform::Ref<platform::GameObject> levelGrid;  // optional: the levels, shown with the menu
  platform::Ref<platform::GameObject> vibration;  // optional: the vibration switch
  platform::Ref<platform::GameObject> colorBlind;  // optional: the colour-blind switch
  platform::Ref<platform::GameObject> page;        // optional: the opaque panel behind the open menu
  // Optional: the play buttons (hint, restart), hidden under the open menu's page.
  std::vector<platform::Ref<platform::GameObject>> playButtons;

  void MenuOn();
  void MenuOff();
  void SoundClick();
  void SwitchDarkMode();
  // Whether this frame's press is over a UI element (on the UI layer) that takes hits.
  static bool IsPointerOverUIObject(const platform::Engine& engine);
  // Whether a menu button is there and can work on this platform: one whose link is not set
  // refuses presses from the start, and is not drawn.
  static bool Works(const platform::Ref<platform::GameObject>& object);

  void onCreate() override;
  void onFrame() override;

 private:
  void ClickSound();
  void ShowOptional(bool show);

  platform::Ref<LevelCounter> levelCounter;
  std::vector<platform::Connection> clicks;
};

}  // namespace game
