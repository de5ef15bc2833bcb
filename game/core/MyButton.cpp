/*
 * Gives one button component four behaviours, picked at creation from the marker components on its
 * object. onCreate stores the flags and the child parts, and the press, sound and click methods
 * branch on those flags and use the parts without testing them again, so it has to run first.
 * Zooming scales the visible part and, for starters and turners, lights the route from the inner
 * cable. Click then turns that cable, sends a signal into it or passes the click to the letter.
 */
#include "game/core/MyButton.hpp"

#include "game/core/Look.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/core/Sounds.hpp"
#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/core/Turner.hpp"
#include "game/core/TurnerLook.hpp"
#include "game/signals/Cable.hpp"
#include "game/ui/LetterClick.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
constexpr float kZoomTime = 0.12f;
constexpr float kSwitchTime = 0.1f;
constexpr float kTurnTime = 0.3f;
const char* const kLetterSounds[] = {"lumo-a", "lumo-b", "lumo-c", "lumo-d", "lumo-e"};
}  // namespace

void MyButton::onCreate() {
  cam = platform::refTo(platform::Camera::main(engine()));
  const platform::GameObject& self = gameObject();
  if (self.getComponent<Switcher>()) {
    isSwitcher = true;
    cableInside = self.getComponentInChildren<Cable>();
  }
  if (self.getComponent<Starter>()) {
    isStarter = true;
    cableInside = self.getComponentInChildren<Cable>();
  }
  if (self.getComponent<Turner>()) {
    isTurner = true;
    cableInside = self.getComponentInChildren<Cable>();
    turnerLook = self.getComponentInChildren<TurnerLook>();
  }
  if (LetterClick* letter = self.getComponent<LetterClick>()) {
    isLetter = true;
    letterClick = letter;
  }
  // Each condition below reads "present, or not needed": a title letter without a cable passes the
  // second one, because none of the three cable kinds is set.
  look = self.getComponentInChildren<Look>();
  // Disabled when incomplete: the controller then passes it by.
  RequiredParts(*this, "MyButton")
      .Need(look, "a Look child")
      .Need(cableInside || !(isSwitcher || isStarter || isTurner), "a Cable child")
      .Need(turnerLook || !isTurner, "a TurnerLook child")
      .Need(cam || !isSwitcher, "a main Camera")
      .AllPresent();
}

platform::TweenEngine& MyButton::Tweens() const { return engine().system<platform::TweenEngine>(); }

void MyButton::ZoomIn() {
  auto& tweens = Tweens();
  if (isSwitcher) {
    tweens.scaleTo(look->gameObject(), 1.1f, kZoomTime);
    tweens.scaleTo(cableInside->gameObject(), 1.1f, kZoomTime);
  } else {
    tweens.scaleTo(look->gameObject(), isLetter ? 1.05f : 1.2f, kZoomTime);
  }
  if ((isStarter || isTurner) && cableInside->isActiveAndEnabled()) route.On(*cableInside);
}

void MyButton::HoverOn() {
  if ((isStarter || isTurner) && cableInside->isActiveAndEnabled()) route.On(*cableInside, true);
}

void MyButton::HoverOff() { route.Off(); }

// The route goes dark whatever lit it, a press or a hover, so this also ends a hover's faint
// light.
void MyButton::ZoomOut() {
  route.Off();
  auto& tweens = Tweens();
  tweens.scaleTo(look->gameObject(), 1.f, kZoomTime);
  if (isSwitcher) tweens.scaleTo(cableInside->gameObject(), 1.f, kZoomTime);
}

void MyButton::PlayButtonClickSound() {
  Sounds::Play(engine(), isLetter     ? "menu-click"
                         : isSwitcher ? "button-rotating-press"
                                      : "button-press");
}

void MyButton::PlayButtonReleaseSound() {
  Sounds::Play(engine(), !isLetter && isSwitcher ? "button-rotating-release" : "button-release");
}

void MyButton::PlayButtonLetterSound() {
  // Silent while the letter still animates, and for a type outside 0 to 4, which has no entry in
  // the table.
  if (!isLetter || letterClick->IsTweening()) return;
  const int type = letterClick->type;
  if (type >= 0 && type < static_cast<int>(std::size(kLetterSounds)))
    Sounds::Play(engine(), kLetterSounds[type]);
}

void MyButton::Click() {
  // Counted before the checks below, so a click refused during a turn still counts for the hint's
  // marker.
  ++clicks;
  auto& tweens = Tweens();
  if (isSwitcher) {
    if (tweens.isTweening(&gameObject())) return;
    // The sign follows the side the camera sees, so the quarter turn runs the same way round on
    // the screen from front and back: facing -1 gives 90, facing 1 gives -90.
    const float facing = glm::dot(platform::normalized(transform().forward()),
                                  platform::normalized(cam->transform().forward()));
    const float angle = facing < 0 ? 90.f : -90.f;
    // The cable is what turns, but the tween carries the button's own object as id; the check
    // above and the hint's wait for rest both look it up by that.
    tweens.rotateBy(cableInside->gameObject(), platform::Vec3(0, 0, 1), angle, kSwitchTime)
        .setId(&gameObject());
  } else if (isStarter) {
    if (cableInside->isActiveAndEnabled()) cableInside->Hit(SignalType::Retract);
  } else if (isTurner) {
    // Leaving here also skips the signal, so one spin sends one rotate signal at most.
    if (tweens.isTweening(&gameObject())) return;
    tweens.rotateBy(turnerLook->gameObject(), platform::Vec3(0, 0, 1), -180.f, kTurnTime)
        .setId(&gameObject());
    // The hooks turn with the look, not after it.
    cableInside->Hit(SignalType::Rotate);
  } else if (isLetter) {
    letterClick->Click();
  }
}

}  // namespace game
