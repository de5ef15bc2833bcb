#include "game/levels/HintButton.hpp"

#include <type_traits>

#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Sounds.hpp"
#include "game/core/Switcher.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/signals/Cable.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/services/Worker.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiText.hpp"

namespace game {

namespace {
constexpr float kTextSeconds = 2.5f;
constexpr float kTextFade = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr const char* kNoSafeWay = "No way on without losing a life";

std::string dragLine(platform::Vec2 way) {
  const bool across = std::abs(way.x) >= std::abs(way.y);
  const char* arrow =
      across ? (way.x < 0 ? "\u2190" : "\u2192") : (way.y < 0 ? "\u2193" : "\u2191");
  return std::string("Turn the view: drag ") + arrow;
}

// Every `T` of the level scene, with the rotation of what turns in it: the object itself, or
// for a switcher the cable inside.
template <class T>
void addParts(const platform::Engine& engine, const platform::Scene& level,
              std::vector<HintRequest::Part>& out) {
  for (T* part : engine.findAll<T>(true)) {
    const platform::GameObject& object = part->gameObject();
    if (&object.scene() != &level) continue;
    const platform::GameObject* turning = &object;
    if constexpr (std::is_same_v<T, Switcher>) {
      if (const Cable* inside = object.getComponentInChildren<Cable>(true))
        turning = &inside->gameObject();
    }
    out.push_back({object.path(), object.activeInHierarchy(), turning->transform().rotation()});
  }
}
}  // namespace

void HintButton::onCreate() {
  levelCounter = platform::refTo(engine().findFirst<LevelCounter>());
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  gameControler = platform::refTo(GameControler::Get(engine()));
  if (hintText) text = platform::refTo(hintText->getComponent<platform::UiText>());
  if (text) text->setAlpha(0);
  click = ButtonBinding::Bind(gameObject(), [this] { Ask(); });
  if (engine().findSystem<HintSolver>() && engine().findSystem<platform::Worker>()) return;
  // Nothing to ask: the button neither shows nor takes presses.
  if (auto* button = gameObject().getComponent<platform::UiButton>()) button->setInteractable(false);
  if (auto* image = gameObject().getComponent<platform::UiImage>()) {
    image->setAlpha(0);
    image->setRaycastTarget(false);
  }
}

void HintButton::Ask() {
  if (!levelCounter || !levelManager || !gameControler || !engine().findSystem<HintSolver>())
    return;
  if (waiting || !gameControler->TakesInput() || levelCounter->IsChanging()) return;
  Sounds::Play(engine(), "menu-click");
  const auto* services = engine().findSystem<platform::SystemServices>();
  if (!services || !services->isPhone()) {
    Solve();
    return;
  }
  platform::PublisherSdk::RewardedListener listener;
  // Help comes only after the advert was watched; an abandoned one gives none.
  listener.completed = [self = platform::refTo(this)] {
    if (self) self->Solve();
  };
  engine().system<platform::PublisherSdk>().showRewardedVideo(std::move(listener));
}

void HintButton::Solve() {
  askedIn = platform::refTo(engine().findFirst<LevelContainer>());
  if (!askedIn) return;
  waiting = true;
  const int request = ++requests;
  // The job reads only its copies: the request and the solver's function.
  engine().system<platform::Worker>().run([solve = engine().system<HintSolver>().function(),
                                           state = Snapshot(), self = platform::refTo(this),
                                           request]() -> platform::Worker::Delivery {
    HintAnswer answer = solve(state);
    return [self, answer = std::move(answer), request] {
      if (self) self->Show(answer, request);
    };
  });
}

HintRequest HintButton::Snapshot() const {
  HintRequest state;
  const platform::Scene& level = askedIn->gameObject().scene();
  state.level = level.name();
  state.position = levelManager->currentLevel;
  state.lives = gameControler->GetLifes();
  addParts<Hook>(engine(), level, state.hooks);
  addParts<Switcher>(engine(), level, state.switchers);
  if (const platform::Camera* camera = platform::Camera::main(engine())) {
    state.cameraPosition = camera->transform().position();
    state.cameraRotation = camera->transform().rotation();
  }
  return state;
}

void HintButton::Show(const HintAnswer& answer, int request) {
  if (request != requests) return;
  waiting = false;
  // The level moved on (finished, restarted, stepped away from) while the solver worked.
  if (!askedIn || askedIn.get() != engine().findFirst<LevelContainer>() ||
      levelCounter->IsChanging())
    return;
  switch (answer.kind) {
    case HintAnswer::Kind::Tap:
      PulseButton(answer.button);
      break;
    case HintAnswer::Kind::Drag:
      Say(dragLine(answer.drag));
      break;
    case HintAnswer::Kind::NoSafeWay:
      Say(kNoSafeWay);
      break;
  }
}

void HintButton::PulseButton(const std::string& path) {
  platform::GameObject* object = askedIn->gameObject().scene().find(path);
  MyButton* button = object ? object->getComponentInChildren<MyButton>() : nullptr;
  if (!button) return;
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
  if (!text) return;
  text->setText(line);
  text->setAlpha(1);
  textTween.kill();
  platform::UiText* label = text.get();
  textTween = engine()
                  .system<platform::TweenEngine>()
                  .floatTo([label] { return label->alpha(); },
                           [label](float a) { label->setAlpha(a); }, 0, kTextFade, text.weak())
                  .setDelay(kTextSeconds);
}

}  // namespace game
