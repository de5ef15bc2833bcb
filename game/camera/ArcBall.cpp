#include "game/camera/ArcBall.hpp"

#include <algorithm>

#include "game/camera/LookAtCamera.hpp"
#include "game/camera/StaticArcball.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/core/TweenIds.hpp"
#include "game/levels/LevelContainer.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/Screen.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
constexpr platform::Vec3 kStartPosition{0, 0, -10};
// Share of the drag speed kept per frame after release.
constexpr float kGlideKeep = 0.75f;
constexpr float kAimRate = 5;
// Closer than this the aim has arrived: with frame times that vary, the glide's last step would
// move it back and forth by a rounding, and every frame would be drawn again.
constexpr float kAimArrived = 1e-5f;
constexpr float kDragScale = 1000;
constexpr float kNoBound = 999;
// Seconds from a level's start in which the top bar is still read every frame.
constexpr double kBarSettles = 0.5;
}  // namespace

void ArcBall::onCreate() {
  gameControler = platform::refTo(gameObject().getComponent<GameControler>());
  sensitivity = 27;
  RequiredParts(*this, "ArcBall").Need(gameControler, "a GameControler on its object").AllPresent();
}

void ArcBall::Prepare() {
  levelContainer = platform::refTo(engine().findFirst<LevelContainer>());
  if (!levelContainer) {
    platform::log::warning("ArcBall on \"" + gameObject().path() +
                           "\": no LevelContainer loaded, the camera stays where it is");
    return;
  }
  disableAll = levelContainer->DisableArcBall();
  distance = levelContainer->orbitRadius > 0 ? levelContainer->orbitRadius : radius;

  transform().setPosition(kStartPosition);
  transform().setRotation(platform::Quat(1, 0, 0, 0));
  lookAtPosition = platform::Vec3(0);
  mouseX = mouseZ = 0;
  up = {0, 1, 0};
  right = {0, 0, 1};
  newPosition = platform::Vec3(0);

  lookAtCameras.clear();
  for (LookAtCamera* marker : engine().findAll<LookAtCamera>())
    lookAtCameras.push_back(platform::refTo(marker));

  camera = platform::refTo(gameObject().getComponent<platform::Camera>());
  startView = {};
  playerZoom = 1;
  barMeasuredFor = platform::Vec2(0);
  barSettled = engine().time().time + kBarSettles;
  topBar = TopBar(engine());
  if (camera) {
    camera->zoom = 1;
    camera->lensShift = platform::Vec2(0);
  }
  if (disableAll) return;

  RecalculateLookAt();
  readyForRecalc = false;
  Adjust(true);

  // The container's own rotation first, the camera's on top: the camera then sees the level as
  // an unturned camera looking along +z would.
  platform::Transform& container = levelContainer->transform();
  container.setRotation(transform().rotation() * container.rotation());
  if (camera) startView = measureView(levelContainer->gameObject().scene(), *camera);
  FitLens();
  loading = false;
}

void ArcBall::ZoomBy(float factor) {
  if (factor > 0) playerZoom = std::clamp(playerZoom * factor, 1.f, kMostZoom);
}

void ArcBall::FitLens() {
  if (!camera) return;
  const platform::Vec2 screen = engine().screen().size();
  // The hearts settle to their size in the level's first frames, under the fader.
  if (screen != barMeasuredFor || engine().time().time < barSettled) {
    barMeasuredFor = screen;
    barHeight = topBar.height(screen.y);
  }
  // From the camera's own angle, not back through the zoom: a rounding would change the lens,
  // and so the picture, on every frame.
  const Lens lens = fitLens(startView, screen, barHeight, camera->unzoomedTanHalfVertical(), playerZoom);
  camera->zoom = lens.zoom;
  camera->lensShift = lens.shift;
}

void ArcBall::TutorialTest() {
  if (!levelContainer) return;
  tutorial = true;
  platform::GameObject& container = levelContainer->gameObject();
  unlit.Dim(container.scene());
  const platform::Vec3 e = container.transform().localEulerAngles();
  const platform::Vec3 swing{0, 38, 12};
  auto& tweens = engine().system<platform::TweenEngine>();
  auto sequence = tweens.sequence();
  sequence
      .append(tweens.rotateTo(container, e + swing, 1)
                  .setDelay(1.1f)
                  .setEase(platform::Ease::InOutSine))
      .append(tweens.rotateTo(container, e - swing, 2).setEase(platform::Ease::InOutSine))
      .append(tweens.rotateTo(container, e, 1).setEase(platform::Ease::InOutSine));
  sequence.setId(TweenIds::kTutorial).onComplete([this] { TutorialEnd(); });
}

void ArcBall::TutorialEnd() {
  tutorial = false;
  unlit.Light();
}

void ArcBall::onAfterFrame() {
  if (loading) return;
  FitLens();
  if (gameControler->IsBlocked()) return;
  // The centre scan waits for a frame on which nothing moves at all.
  if (engine().system<platform::TweenEngine>().liveCount() <= 0 && readyForRecalc) {
    RecalculateLookAt();
    readyForRecalc = false;
  }
  Adjust(false);
}

void ArcBall::RecalculateLookAt() {
  if (levelContainer) {
    // The first enabled marker under the container decides the aim, and the elements are then not
    // scanned.
    for (StaticArcball* marker :
         levelContainer->gameObject().getComponentsInChildren<StaticArcball>()) {
      if (!marker->isActiveAndEnabled()) continue;
      averagePosition = marker->transform().position();
      return;
    }
  }
  averagePosition = CalculateAveragePosition();
}

// The result is the middle of the bounding box, not the mean: elements at x 0, 1 and 8 give 4, not
// 3.
platform::Vec3 ArcBall::CalculateAveragePosition() const {
  platform::Vec3 min(kNoBound);
  platform::Vec3 max(-kNoBound);
  for (const ElementColor* element : engine().findAll<ElementColor>()) {
    if (!element->isActiveAndEnabled()) continue;
    const platform::Vec3 p = element->transform().position();
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // With no elements the untouched bounds also meet at the origin.
  return (min + max) * 0.5f;
}

void ArcBall::Adjust(bool firstAdjust) {
  if (disableAll || stopArcBall || tutorial) return;
  const auto& input = engine().system<platform::Input>();
  if (input.touchCount() >= 2) {
    wasTwo = true;
    return;
  }
  newPosition = transform().position();

  if (firstAdjust) {
    mouseX = mouseZ = 0;
  } else if (rotate) {
    // Both axes over the width, so a drag turns alike in portrait and landscape.
    const float width = static_cast<float>(engine().screen().width());
    mouseX = input.axisX() / width * kDragScale;
    mouseZ = input.axisY() / width * kDragScale;
  } else {
    mouseX *= kGlideKeep;
    mouseZ *= kGlideKeep;
  }
  // The first frame after a two-finger touch starts from zero speed, so neither the remaining
  // finger's jump nor an old glide turns the view.
  if (wasTwo) {
    wasTwo = false;
    mouseX = mouseZ = 0;
  }

  // The step is a tangent as long as distance * mouse / sensitivity, so the distance cancels out
  // of the angle. A drag of a hundredth of the width gives mouseX 10, and 10 / 27 turns the view
  // by about 20 degrees.
  newPosition += right * (mouseX * distance / sensitivity) - up * (mouseZ * distance / sensitivity);
  newPosition = platform::normalized(newPosition);
  // The order matters: `right` comes from the old `up` and the new position, then `up` from the
  // new `right`. A step along `up` leaves the two vectors shorter than 1, hence the normalizing.
  right = glm::cross(up, newPosition);
  up = glm::cross(newPosition, right);
  right = platform::normalized(right);
  up = platform::normalized(up);
  newPosition = platform::normalized(newPosition);

  transform().setPosition(distance * newPosition);
  if (firstAdjust) {
    lookAtPosition = averagePosition;
  } else {
    // At 60 frames a second t is about 0.083, so each frame closes a twelfth of the remaining gap.
    // The clamp keeps a frame longer than 0.2 s from overshooting.
    const float t = std::clamp(engine().time().deltaTime * kAimRate, 0.f, 1.f);
    lookAtPosition = glm::distance(lookAtPosition, averagePosition) < kAimArrived
                         ? averagePosition
                         : glm::mix(lookAtPosition, averagePosition, t);
  }
  transform().setRotation(platform::lookRotation(lookAtPosition - transform().position(), up));

  const platform::Quat facing = transform().rotation();
  for (const auto& marker : lookAtCameras)
    if (marker) marker->UpdateButtonPos(facing);
}

}  // namespace game
