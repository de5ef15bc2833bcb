#pragma once
#include "platform/core/Component.hpp"
#include "game/signals/RouteLight.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Camera;
class Transform;
class TweenEngine;
}  // namespace platform

namespace game {

class Cable;
class LetterClick;
class Look;
class TurnerLook;

// A tappable button: starter, turner, switcher or title letter, told by the markers on its
// object. The controller's input loop presses, releases and clicks it; it reads no input. While a
// starter or a turner is held, what its signal would reach is lit.
class MyButton : public platform::Component {
 public:
  bool IsSwitcher() const { return isSwitcher; }
  void ZoomIn();
  void ZoomOut();
  // The pointer rests on it (a mouse, nothing held): what it would reach lights faintly.
  void HoverOn();
  void HoverOff();
  void PlayButtonClickSound();
  void PlayButtonReleaseSound();
  void PlayButtonLetterSound();
  void Click();
  // How often the button was clicked (the hint's marker waits for the next).
  int Clicks() const { return clicks; }

  void onCreate() override;

 private:
  platform::TweenEngine& Tweens() const;

  Look* look = nullptr;
  int clicks = 0;
  bool isSwitcher = false;
  bool isStarter = false;
  bool isTurner = false;
  bool isLetter = false;
  platform::Ref<platform::Camera> cam;
  Cable* cableInside = nullptr;
  TurnerLook* turnerLook = nullptr;
  LetterClick* letterClick = nullptr;
  RouteLight route;
};

}  // namespace game
