#include "content/solver/ReplayWorld.hpp"

#include <cmath>

#include "game/GameEngine.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Parts.hpp"
#include "game/core/SettingKeys.hpp"
#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/LevelStateKey.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/Cable.hpp"
#include "game/ui/LetterClick.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace content {

namespace {
// Longer than the level start: the unblock timer and the tutorial hint.
constexpr float kLongestStart = 30;
// A hook signalled by a tap waits two frame ends before its tween starts: rest must hold longer.
constexpr int kFramesAtRest = 3;
// The camera glides to its aim point; closer than this it has arrived.
constexpr float kAimArrived = 1e-3f;
// Views straight above or below the sculpture leave the orbit frame without a side direction.
constexpr float kPoleLimit = 0.999f;
// Turns of the camera tried, and their size in degrees, for the antennas to let go of partners.
constexpr int kPartingSteps = 36;
constexpr float kPartingStep = 10;
}  // namespace

ReplayWorld::ReplayWorld(const SolverLevel& level, ReplaySettings settings)
    : level_(level), settings_(std::move(settings)) {
  game::EngineSetup setup;
  setup.dataDir = settings_.settingsFolder;
  const game::GameSystems systems = game::addGameSystems(engine_, setup);
  tweens_ = &systems.tweens;
  platform::Settings& stored = systems.settings;
  // The level is the furthest reached, as for a player meeting it for the first time.
  stored.set(game::SettingKeys::kCurrent, level_.position);
  stored.set(game::SettingKeys::kMax, level_.position);
  engine_.setSceneSource([this](platform::Scene& scene, const std::string& name) {
    if (name != level_.name) {
      loadError_ = "no level scene \"" + name + "\"";
      return false;
    }
    return level_.build(scene, &loadError_);
  });
}

ReplayWorld::~ReplayWorld() = default;

bool ReplayWorld::start(std::string* error) {
  platform::Scene& main = engine_.newScene("Main");
  platform::GameObject& cameraObject = main.createObject("MainCamera");
  auto& camera = cameraObject.addComponent<platform::Camera>();
  camera.isMain = true;
  controler_ = &cameraObject.addComponent<game::GameControler>();
  arcBall_ = &cameraObject.addComponent<game::ArcBall>();
  main.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
  auto& levelManager = main.createObject("LevelManager").addComponent<game::LevelManager>();
  // Only the entry at the level's position is ever loaded; the others give the list its length.
  levelManager.scenes.assign(static_cast<std::size_t>(level_.position) + 1, std::string());
  levelManager.scenes.back() = level_.name;
  engine_.finishScene(main);

  const auto prepared = [this] { return engine_.findFirst<game::LevelContainer>() != nullptr; };
  for (float t = 0; !prepared() && loadError_.empty(); t += settings_.frameTime) {
    if (t > kLongestStart) {
      loadError_ = "the level never loaded";
      break;
    }
    engine_.runFrame(settings_.frameTime);
  }
  if (!loadError_.empty()) {
    if (error) *error = level_.name + ": " + loadError_;
    return false;
  }
  // Components of the level meet their first frame, perspective antennas look for partners.
  for (int i = 0; i < kFramesAtRest; ++i) engine_.runFrame(settings_.frameTime);
  for (float t = 0; t < kLongestStart && (controler_->IsBlocked() || arcBall_->IsTutorial());
       t += settings_.frameTime)
    engine_.runFrame(settings_.frameTime);
  findPieces();
  endlessTweens_ = settings_.endlessTweens;
  if (endlessTweens_ != ReplaySettings::kMeasure) return true;
  // What runs for ever (decoration loops) is what is still alive once the start has played out.
  for (float t = 0; t < 1; t += settings_.frameTime) engine_.runFrame(settings_.frameTime);
  endlessTweens_ = tweens_->liveCount();
  if (!settle()) {
    if (error) *error = level_.name + ": the level never comes to rest after loading";
    return false;
  }
  return true;
}

void ReplayWorld::findPieces() {
  for (game::MyButton* button : engine_.findAll<game::MyButton>()) {
    if (button->gameObject().getComponent<game::LetterClick>()) continue;
    buttons_.push_back(button);
    if (button->gameObject().getComponent<game::Switcher>())
      switcherCables_.push_back(button->gameObject().getComponentInChildren<game::Cable>());
  }
  hooks_ = engine_.findAll<game::Hook>();
  for (const game::Hook* hook : hooks_)
    hookParts_.push_back(&hook->gameObject().getComponentInChildren<game::Parts>()->transform());
  sent_.assign(hooks_.size(), false);
  bool cableOnHook = false;
  for (const game::Cable* cable : engine_.findAll<game::Cable>(true))
    if (cable->gameObject().getComponentInParent<game::Hook>()) cableOnHook = true;
  routesFixed_ = switcherCables_.empty() && engine_.findAll<game::Antena>(true).empty() && !cableOnHook;
  for (game::Antena* antenna : engine_.findAll<game::Antena>())
    if (antenna->antenaType == game::AntenaType::Perspective) perspectiveAntennas_.push_back(antenna);
  const auto* container = engine_.findFirst<game::LevelContainer>();
  levelScene_ = &container->gameObject().scene();
  if (!container->DisableArcBall()) {
    const int n = static_cast<int>(perspectiveAntennas_.size());
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        if (a != b) views_.push_back({a, b});
  }
  aimMatters_ = settings_.waitForAim || !views_.empty() || !switcherCables_.empty();
}

MoveOutcome ReplayWorld::play(const Action& action) {
  if (action.view != Action::kKeepView) {
    const MoveOutcome looked = look(action.view);
    if (looked != MoveOutcome::Played) return looked;
  }
  return tap(action.button);
}

MoveOutcome ReplayWorld::look(int view) {
  livesAtTap_ = -1;
  if (!placeCamera(views_[static_cast<std::size_t>(view)])) return MoveOutcome::NotPossible;
  return settle() ? MoveOutcome::Played : MoveOutcome::NeverAtRest;
}

MoveOutcome ReplayWorld::tap(int index) {
  game::MyButton& button = *buttons_[static_cast<std::size_t>(index)];
  if (!canTap(button)) return MoveOutcome::NotPossible;
  // What the input loop does when a press on this button is released.
  livesAtTap_ = lives();
  button.Click();
  sent_.assign(hooks_.size(), false);
  watchingSends_ = true;
  return settle() ? MoveOutcome::Played : MoveOutcome::NeverAtRest;
}

bool ReplayWorld::canTap(const game::MyButton& button) const {
  if (!button.gameObject().activeInHierarchy()) return false;
  if (!button.IsSwitcher()) return true;
  const platform::Camera* camera = platform::Camera::main(engine_);
  const float facing = glm::dot(platform::normalized(button.transform().forward()),
                                camera->transform().forward());
  return std::abs(facing) >= game::kSwitcherEdgeOnFacing;
}

bool ReplayWorld::canBegin(const Action& action) const {
  platform::Vec3 position;
  if (action.view != Action::kKeepView)
    return viewPosition(views_[static_cast<std::size_t>(action.view)], &position);
  return canTap(*buttons_[static_cast<std::size_t>(action.button)]);
}

// The place on the orbit sphere where, looking at the aim point, the camera's view axis runs
// from one antenna through the other.
bool ReplayWorld::viewPosition(const AntennaView& view, platform::Vec3* position) const {
  const game::Antena& from = *perspectiveAntennas_[static_cast<std::size_t>(view.from)];
  const game::Antena& to = *perspectiveAntennas_[static_cast<std::size_t>(view.to)];
  if (!from.gameObject().activeInHierarchy() || !to.gameObject().activeInHierarchy()) return false;
  const platform::Vec3 axis =
      platform::normalized(to.transform().position() - from.transform().position());
  if (axis == platform::Vec3(0)) return false;
  const platform::Vec3 aim = arcBall_->lookAtPosition;
  const float radius = arcBall_->radius;
  // The camera stands at aim - t * axis with |aim - t * axis| = radius, in front of the aim point.
  const float along = glm::dot(aim, axis);
  const float discriminant = along * along - glm::dot(aim, aim) + radius * radius;
  if (discriminant < 0) return false;
  *position = aim - (along + std::sqrt(discriminant)) * axis;
  const platform::Transform& camera = platform::Camera::main(engine_)->transform();
  return std::abs(glm::dot(platform::normalized(*position), camera.up())) <= kPoleLimit;
}

// Puts the camera on the view's place. The orbit camera keeps it there: nothing is dragging.
bool ReplayWorld::placeCamera(const AntennaView& view) {
  platform::Vec3 position;
  if (!viewPosition(view, &position)) return false;
  dropPartners();
  platform::Transform& camera = platform::Camera::main(engine_)->transform();
  const platform::Vec3 aim = arcBall_->lookAtPosition;
  camera.setPosition(position);
  camera.setRotation(platform::lookRotation(aim - position, camera.up()));
  return true;
}

// A drag from one line-up to another passes views that line up nothing, where the antennas let go
// of their partners; put straight from one to the other they would hold both, and pass signals
// to both. The camera turns about its up direction until none holds a partner.
void ReplayWorld::dropPartners() {
  const auto holding = [this] {
    for (const game::Antena* antenna : perspectiveAntennas_)
      if (!antenna->connectedAntenas.empty()) return true;
    return false;
  };
  platform::Transform& camera = platform::Camera::main(engine_)->transform();
  const platform::Vec3 from = camera.position();
  const platform::Vec3 up = camera.up();
  const platform::Vec3 aim = arcBall_->lookAtPosition;
  for (int step = 1; step < kPartingSteps && holding(); ++step) {
    const platform::Vec3 at = platform::angleAxis(step * kPartingStep, up) * from;
    camera.setPosition(at);
    camera.setRotation(platform::lookRotation(aim - at, up));
    engine_.runFrame(settings_.frameTime);
  }
}

bool ReplayWorld::atRest() const {
  if (arcBall_->IsTutorial()) return false;
  if (tweens_->liveCount() > endlessTweens_) return false;
  // The camera re-aims on the first frame without tweens; with endless ones it never does.
  if (endlessTweens_ == 0 && arcBall_->readyForRecalc) return false;
  return !aimMatters_ ||
         glm::distance(arcBall_->lookAtPosition, arcBall_->averagePosition) < kAimArrived;
}

bool ReplayWorld::settle() {
  int restful = 0;
  for (float t = 0; t < settings_.longestMove; t += settings_.frameTime) {
    engine_.runFrame(settings_.frameTime);
    watchSends();
    // The last life lost: the level restarts, nothing more to play.
    if (lives() == 0) return true;
    if (settings_.endTapAtLifeLost && livesAtTap_ >= 0 && lives() < livesAtTap_) return true;
    restful = atRest() ? restful + 1 : 0;
    if (restful >= kFramesAtRest) return true;
  }
  return false;
}

// Hooks sent by one tap set off together, before any of them can strike anything.
void ReplayWorld::watchSends() {
  if (!watchingSends_) return;
  for (std::size_t i = 0; i < hookParts_.size(); ++i)
    if (hooks_[i]->gameObject().activeSelf() && hookParts_[i]->localPosition().z < 0) {
      sent_[i] = true;
      watchingSends_ = false;
    }
}

bool ReplayWorld::isStarter(int button) const {
  return buttons_[static_cast<std::size_t>(button)]->gameObject().getComponent<game::Starter>() != nullptr;
}

std::vector<bool> ReplayWorld::hooksPresent() const {
  std::vector<bool> present;
  for (const game::Hook* hook : hooks_) present.push_back(hook->gameObject().activeSelf());
  return present;
}

int ReplayWorld::lives() const { return controler_->GetLifes(); }

int ReplayWorld::hooksLeft() const {
  int left = 0;
  for (const game::Hook* hook : hooks_)
    if (hook->gameObject().activeSelf()) ++left;
  return left;
}

std::string ReplayWorld::stateKey() const { return game::LevelStateKey::of(*levelScene_).full(); }

const game::MyButton& ReplayWorld::button(int index) const { return *buttons_[static_cast<std::size_t>(index)]; }

const platform::Camera& ReplayWorld::camera() const { return *platform::Camera::main(engine_); }

std::string ReplayWorld::buttonPath(int button) const {
  return buttons_[static_cast<std::size_t>(button)]->gameObject().path();
}

std::pair<std::string, std::string> ReplayWorld::viewAntennaPaths(int view) const {
  const AntennaView& v = views_[static_cast<std::size_t>(view)];
  return {perspectiveAntennas_[static_cast<std::size_t>(v.from)]->gameObject().path(),
          perspectiveAntennas_[static_cast<std::size_t>(v.to)]->gameObject().path()};
}

std::string ReplayWorld::describe(const Action& action) const {
  std::string text;
  if (action.view != Action::kKeepView) {
    const auto [from, to] = viewAntennaPaths(action.view);
    text = "view " + from + " -> " + to + ", ";
  }
  return text + "tap " + buttonPath(action.button);
}

}  // namespace content
