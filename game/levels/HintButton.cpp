#include "game/levels/HintButton.hpp"

#include <cmath>

#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Sounds.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/LevelStateKey.hpp"
#include "game/signals/Antena.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/services/Worker.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace game {

namespace {
constexpr float kPulseSeconds = 0.5f;
constexpr float kMessageFont = 40;
constexpr float kToldFont = 28;
constexpr const char* kNoSafeWay = "No way on without losing a life";
constexpr const char* kNoHint = "No hint from here";
constexpr const char* kOtherView = "Turn the view back for a hint";

// The arrows are written out, not escaped: the browser build keeps only the font's characters
// that the sources hold.
std::string dragLine(platform::Vec2 way) {
  // The larger component picks the axis, and a tie goes to the horizontal: (10, 0) gives the right
  // arrow, (3, -4) the down arrow.
  const bool across = std::abs(way.x) >= std::abs(way.y);
  const char* arrow = across ? (way.x < 0 ? "←" : "→") : (way.y < 0 ? "↓" : "↑");
  return std::string("Turn the view: drag ") + arrow;
}

const Antena* antennaAt(const platform::Scene& level, const std::string& path) {
  const platform::GameObject* object = level.find(path);
  return object ? object->getComponent<Antena>() : nullptr;
}

bool connected(const Antena& a, const Antena& b) {
  // This looks only in a's list, so a caller that wants either direction must ask twice.
  for (const auto& partner : a.connectedAntenas)
    if (partner.get() == &b) return true;
  return false;
}

// The way to drag that moves the orbit camera towards looking from `from` through `to`: a drag
// moves the camera along the orbit's own side and up directions (see ArcBall::Adjust).
platform::Vec2 dragTowards(const platform::Transform& camera, platform::Vec3 aim, const Antena& from,
                           const Antena& to) {
  const platform::Vec3 axis = platform::normalized(to.transform().position() - from.transform().position());
  const platform::Vec3 at = camera.position();
  // The goal lies on the line through the aim point along the antennas' axis, on the side of
  // `from` and as far from the aim as the camera is now. With the aim at the origin, the camera at
  // (0, 0, -10) and an axis of (1, 0, 0) it is (-10, 0, 0); side is then (-1, 0, 0), way is (-10,
  // 0, 10), and the result (10, 0) means a drag to the right.
  const platform::Vec3 target = aim - axis * glm::distance(at, aim);
  const platform::Vec3 out = platform::normalized(at);
  const platform::Vec3 side = platform::normalized(glm::cross(camera.up(), out));
  const platform::Vec3 up = glm::cross(out, side);
  const platform::Vec3 way = target - at;
  return {glm::dot(way, side), -glm::dot(way, up)};
}
}  // namespace

void HintButton::onCreate() {
  levelCounter = platform::refTo(engine().findFirst<LevelCounter>());
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  gameControler = platform::refTo(GameControler::Get(engine()));
  if (hintText) {
    text = platform::refTo(hintText->getComponentInChildren<platform::UiText>(true));
    hintText->setActive(false);
  }
  if (marker) marker->setActive(false);
  click = ButtonBinding::Bind(gameObject(), [this] { Ask(); });
}

void HintButton::Ask() {
  if (!levelCounter || !levelManager || !gameControler || !engine().findSystem<HintSolver>())
    return;
  if (!TakesPresses()) return;
  Sounds::Play(engine(), "menu-click");
  const auto* services = engine().findSystem<platform::SystemServices>();
  auto& sdk = engine().system<platform::PublisherSdk>();
  // A hint on a phone comes after a rewarded advert, where a publisher serves them.
  if (!services || !services->isPhone() || !sdk.servesAdverts()) {
    Solve();
    return;
  }
  platform::PublisherSdk::RewardedListener listener;
  // Help comes only after the advert was watched; an abandoned one gives none.
  listener.completed = [self = platform::refTo(this)] {
    if (self) self->Solve();
  };
  sdk.showRewardedVideo(std::move(listener));
}

void HintButton::Solve() {
  // Looked up here and not in Ask, because an advert may have run in between and the hint must
  // belong to the level present now.
  askedIn = platform::refTo(engine().findFirst<LevelContainer>());
  if (!askedIn) return;
  waiting = true;
  // A level at rest is sent within this call; otherwise onFrame sends it later.
  waitingForRest = !AtRest();
  if (!waitingForRest) Send();
}

bool HintButton::TakesPresses() const {
  return levelCounter && gameControler && !waiting && gameControler->TakesInput() && !levelCounter->IsChanging();
}

// In the message's place, smaller (the line is long), until a level is loaded: presses do not
// take it away.
void HintButton::Tell(const std::string& line) {
  if (!text || !hintText) return;
  text->setFontSize(kToldFont);
  text->setText(line);
  hintText->setActive(true);
  telling = true;
}

void HintButton::onFrame() {
  ButtonBinding::ShowTakesPresses(gameObject(), TakesPresses());
  if (telling && engine().findFirst<LevelContainer>()) {
    telling = false;
    hintText->setActive(false);
  }
  KeepOrClear();
  if (!waitingForRest) return;
  if (LevelLeft()) {
    waiting = waitingForRest = false;
    return;
  }
  if (!AtRest()) return;
  waitingForRest = false;
  Send();
}

// No hook of the level moves and no switcher or turner turns: the level is in a state the
// solver knows.
bool HintButton::AtRest() const {
  // Hooks and buttons of other loaded scenes are ignored, so their movement cannot hold the hint
  // back.
  const platform::Scene& level = askedIn->gameObject().scene();
  for (const Hook* hook : engine().findAll<Hook>())
    if (&hook->gameObject().scene() == &level && hook->IsMoving()) return false;
  const auto& tweens = engine().system<platform::TweenEngine>();
  // MyButton::Click gives its turning tweens the button's object as id, and that id is what is
  // looked up here.
  for (const MyButton* button : engine().findAll<MyButton>())
    if (&button->gameObject().scene() == &level && tweens.isTweening(&button->gameObject()))
      return false;
  return true;
}

// The level moved on (finished, restarted, stepped away from) since the hint was asked for.
bool HintButton::LevelLeft() const {
  // A restart can put a new container in place of the old one, so comparing with the one found now
  // matters as much as the null test.
  return !askedIn || askedIn.get() != engine().findFirst<LevelContainer>() ||
         levelCounter->IsChanging();
}

void HintButton::Send() {
  const int request = ++requests;
  const auto self = platform::refTo(this);
  // The job reads only its copies: the request and the solver's function.
  engine().system<platform::Worker>().run(
      [solve = engine().system<HintSolver>().function(), state = Snapshot(), self,
       request]() -> platform::Worker::Delivery {
        HintAnswer answer = solve(state);
        return [self, answer = std::move(answer), request] {
          if (self) self->Show(answer, request);
        };
      },
      // A solver that failed has no hint to give.
      [self, request] {
        if (self) self->Show(HintAnswer{}, request);
      });
}

HintRequest HintButton::Snapshot() const {
  const platform::Scene& level = askedIn->gameObject().scene();
  return {level.name(), LevelStateKey::of(level).full(), LevelStateKey::viewFreeButtons(level)};
}

void HintButton::Show(const HintAnswer& answer, int request) {
  if (request != requests) return;
  waiting = false;
  if (LevelLeft()) return;
  if (!answer.error.empty()) platform::log::error(answer.error);
  switch (answer.kind) {
    case HintAnswer::Kind::Tap:
      PointAt(answer.button);
      break;
    case HintAnswer::Kind::View:
      ShowView(answer);
      break;
    case HintAnswer::Kind::NoSafeWay:
      platform::log::info("hint: no safe way");
      Say(kNoSafeWay);
      break;
    case HintAnswer::Kind::OtherView:
      platform::log::info("hint: turn the view back");
      Say(kOtherView);
      break;
    case HintAnswer::Kind::NoHint:
      platform::log::info("hint: none");
      Say(kNoHint);
      break;
  }
}

// Once the view lines the antennas up the button is what is left to do; until then, which way
// to drag.
void HintButton::ShowView(const HintAnswer& answer) {
  const platform::Scene& level = askedIn->gameObject().scene();
  const Antena* from = antennaAt(level, answer.viewFrom);
  const Antena* to = antennaAt(level, answer.viewTo);
  if (!from || !to) {
    NoHintFor("antenna", from ? answer.viewTo : answer.viewFrom);
    return;
  }
  const platform::Camera* camera = platform::Camera::main(engine());
  const ArcBall* arcBall = camera ? camera->gameObject().getComponent<ArcBall>() : nullptr;
  if (!arcBall) return;
  const platform::Vec3 axis = to->transform().position() - from->transform().position();
  if ((connected(*from, *to) || connected(*to, *from)) &&
      glm::dot(camera->transform().forward(), axis) > 0) {
    PointAt(answer.button);
    return;
  }
  const std::string line = dragLine(dragTowards(camera->transform(), arcBall->lookAtPosition, *from, *to));
  platform::log::info("hint: " + line);
  Say(line);
}

// A table made for another version of the level names what is not there: never a wrong hint.
void HintButton::NoHintFor(const std::string& what, const std::string& path) {
  platform::log::error("hint table of level " + platform::quote(askedIn->gameObject().scene().name()) +
                       " names " + what + " " + platform::quote(path) + ", which the level does not have");
  platform::log::info("hint: none");
  Say(kNoHint);
}

void HintButton::PointAt(const std::string& path) {
  platform::GameObject* object = askedIn->gameObject().scene().find(path);
  MyButton* button = object ? object->getComponentInChildren<MyButton>() : nullptr;
  if (!button) {
    NoHintFor("button", path);
    return;
  }
  platform::log::info("hint: tap " + path);
  Mark(*button);
  button->ZoomIn();
  pulseTween.kill();
  pulseTween = engine()
                   .system<platform::TweenEngine>()
                   .timer(gameObject(), kPulseSeconds)
                   .onComplete([target = platform::refTo(button)] {
                     if (target) target->ZoomOut();
                   });
}

void HintButton::Say(const std::string& line) {
  if (!text || !hintText) return;
  text->setFontSize(kMessageFont);
  text->setText(line);
  hintText->setActive(true);
}

// The message goes with the next press (a move or a gesture); the marker with a press of its
// button or a drag of the view; both with the level.
void HintButton::KeepOrClear() {
  const bool shown = !telling && hintText && hintText->activeSelf();
  if (!shown && !marked) return;
  const auto& input = engine().system<platform::Input>();
  const bool left = LevelLeft();
  if (shown && (left || input.pointerDown())) hintText->setActive(false);
  if (!marked) return;
  if (left || marked->Clicks() != markedClicks || !marked->gameObject().activeInHierarchy() ||
      Dragged())
    ClearMarker();
  else
    FollowMarker();
}

bool HintButton::Dragged() const {
  const platform::Camera* camera = platform::Camera::main(engine());
  const ArcBall* arcBall = camera ? camera->gameObject().getComponent<ArcBall>() : nullptr;
  return arcBall && arcBall->IsRotating();
}

void HintButton::Mark(MyButton& button) {
  if (!marker) return;
  marked = platform::refTo(&button);
  markedClicks = button.Clicks();
  marker->setActive(true);
  FollowMarker();
}

// Where the button is on the screen: the camera may still glide to rest.
void HintButton::FollowMarker() {
  const platform::Camera* camera = platform::Camera::main(engine());
  auto* rect = marker ? marker->getComponent<platform::UiRect>() : nullptr;
  if (!camera || !rect || !marked) return;
  const platform::Vec3 at = camera->worldToScreenPoint(marked->transform().position());
  // The canvas's own scale: the ring's rect is laid out only from the frame it shows.
  const auto* canvas = marker->getComponentInParent<platform::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  const platform::Vec2 units(at.x / scale, at.y / scale);
  if (rect->anchorMin() != platform::Vec2(0, 0)) rect->setAnchors({0, 0}, {0, 0});
  if (rect->anchoredPosition() != units) rect->setAnchoredPosition(units);
}

void HintButton::ClearMarker() {
  marked.reset();
  if (marker) marker->setActive(false);
}

}  // namespace game
