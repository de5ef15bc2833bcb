/*
 * Turns each frame's pointer state into hover, button clicks or camera drags, and keeps the score
 * of the level: its hooks, its remaining lives and whether it is finished. Prepare must run after
 * a level load, because it collects the hooks and antennas that the later calls walk through. A
 * press arms a gesture in PointerDown; PointerHeld may turn it into a drag, and PointerUp clicks
 * only if a button is still active. Hits arrive through BounceAll, which defers to a routine at
 * the end of the frame that takes a life and may restart the level. The flag blockInput stops the
 * whole input path until the unblock timer fires.
 */
#include "game/core/GameControler.hpp"

#include <algorithm>
#include <cmath>

#include "game/camera/ArcBall.hpp"
#include "game/core/Hook.hpp"
#include "game/core/LifesUI.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Switcher.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/core/Switcher.hpp"
#include "game/levels/LevelGrid.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/signals/Antena.hpp"
#include "game/ui/MusicPlayer.hpp"
#include "game/ui/Vibration.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Materials.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/PointerPress.hpp"

namespace game {

namespace {
constexpr float kUnblockDelay = 0.5f;
// Also the picking range: a button 9999 units or more from the camera is not picked.
constexpr float kNoButtonYet = 9999;

template <class T>
std::vector<platform::Ref<T>> refsTo(const std::vector<T*>& all) {
  std::vector<platform::Ref<T>> out;
  out.reserve(all.size());
  for (T* t : all) out.push_back(platform::refTo(t));
  return out;
}

// Hooks and antennas may have been destroyed or switched off since Prepare collected them, so the
// reference is tested before it is used.
template <class T>
bool isLive(const platform::Ref<T>& r) {
  return r && r->isActiveAndEnabled() && r->gameObject().activeSelf();
}
}  // namespace

// The choice is remembered as a flag on the component itself, so it disappears with the component
// and each engine has its own. A flagged controller whose object is destroyed is passed over, and
// the next one found takes its place.
GameControler* GameControler::Get(const platform::Engine& engine) {
  // The first one found stays the engine's controller until it is destroyed.
  for (GameControler* c : engine.all<GameControler>())
    if (c->isInstance_ && !c->gameObject().destroyed()) return c;
  GameControler* current = engine.findFirst<GameControler>();
  if (current) current->isInstance_ = true;
  return current;
}

void GameControler::onCreate() {
  engine().setTargetFrameRate(60);
  GetMaterials();
  CheckIfMain();
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  // Without a level manager the lives display stays unset, and the calls to it in Prepare and
  // Bounce are skipped.
  if (levelManager) lifesUI = platform::refTo(engine().findFirst<LifesUI>());
  levelGrid = platform::refTo(engine().findFirst<LevelGrid>(true));
  cam = platform::refTo(platform::Camera::main(engine()));
  arcBall = platform::refTo(gameObject().getComponent<ArcBall>());
  // Without them it still keeps the level's hooks and lives, but takes no input.
  RequiredParts(*this, "GameControler")
      .Need(arcBall, "an ArcBall on its object")
      .Need(cam, "a main Camera")
      .AllPresent();
  // A child, so that the timer goes with the controller and its callback never outlives it.
  unblockTimer = platform::refTo(&gameObject().scene().createObject("UnblockTimer", &gameObject()));
  musicPlayer = platform::refTo(engine().findFirst<MusicPlayer>());
  engine().system<platform::TweenEngine>().setCapacity(500, 20);
  // Replaces the header's default of 0.05. The distance is in viewport coordinates, so a move from
  // x 0.50 to 0.52 is already a drag.
  minSwipeLength = 0.01f;
}

// Checks on demand, so a caller that comes before onCreate still gets the right answer.
bool GameControler::IsItMain() {
  if (!mainchecked) CheckIfMain();
  return isItMain;
}

void GameControler::CheckIfMain() {
  mainchecked = true;
  if (engine().findFirst<platform::AudioManagerObject>()) isItMain = true;
}

void GameControler::GetMaterials() {
  platform::Materials& shared = platform::Materials::of(engine());
  materialOpaque = shared.load("Materials/InGameMaterial_Opaque");
  materialOpaqueEnding = shared.load("Materials/InGameMaterial_OpaqueEnding");
  materialFade = shared.load("Materials/InGameMaterial_Fade");
  materialHole = shared.load("Materials/InGameMaterial_Hole");
}

std::shared_ptr<platform::Material> GameControler::GetOpaque() {
  // The opaque material stands for all four, since GetMaterials loads them together; the other
  // getters rely on the same test.
  if (!materialOpaque) GetMaterials();
  return materialOpaque;
}

std::shared_ptr<platform::Material> GameControler::GetOpaqueEnding() {
  if (!materialOpaque) GetMaterials();
  return materialOpaqueEnding;
}

std::shared_ptr<platform::Material> GameControler::GetHole() {
  if (!materialOpaque) GetMaterials();
  return materialHole;
}

std::shared_ptr<platform::Material> GameControler::GetFade() {
  // Hooks created before the controller ask for it too.
  if (!materialOpaque) GetMaterials();
  return materialFade;
}

void GameControler::Prepare() {
  hooks = refsTo(engine().findAll<Hook>());
  antenas = refsTo(engine().findAll<Antena>());
  activeButton.reset();
  alreadyCheckedIfFinished = false;
  // Levels up to 18 give one life, 19 to 44 give two, and 45 onwards three.
  lifes = 1;
  if (levelManager && levelManager->currentLevel >= 19) {
    lifes = 2;
    if (levelManager->currentLevel > 44) lifes = 3;
  }
  if (lifesUI) lifesUI->RestartLifes();
  StartUnblockTimer();
  if (musicPlayer) musicPlayer->PlayMusic();
}

void GameControler::StartUnblockTimer() {
  unblockTimerTween = engine()
                          .system<platform::TweenEngine>()
                          .timer(*unblockTimer, kUnblockDelay)
                          .onComplete([this] { Unblock(); });
}

void GameControler::Unblock() {
  unblockTimerTween.kill();
  blockInput = false;
}

void GameControler::StopAllTweensAndSounds() {
  for (auto& hook : hooks) {
    if (!isLive(hook)) continue;
    hook->StopAllTweens();
    hook->StopAllSounds();
  }
  for (auto& antena : antenas)
    if (isLive(antena)) antena->StopSounds();
}

bool GameControler::TakesInput() const { return !blockInput && !arcBall->IsTutorial(); }

void GameControler::onFrame() {
  if (!TakesInput()) return;
  if (platform::PublisherSdk::overlayShowingIn(engine())) {
    HoverOff();
    DropGesture();
    return;
  }
  // The menu's level grid lies over the sculpture: its presses and drags are the grid's.
  if (levelGrid && levelGrid->gameObject().activeInHierarchy()) {
    HoverOff();
    return;
  }
  const auto& input = engine().system<platform::Input>();
  // Runs before PointerDown, while the new press has no active button yet, so the hover light is
  // put out before the button zooms in.
  Hover(input);
  if (input.pointerDown()) PointerDown(input);
  if (input.pointerHeld() && wasClicked) PointerHeld(input);
  if (input.pointerUp()) PointerUp();
}

void GameControler::PointerDown(const platform::Input& input) {
  const platform::Vec2 viewport = input.pointerViewport();
  touchDownPosition = platform::Vec3(viewport, 0);
  // True from a press until it becomes a drag or is dropped; PointerHeld runs only while it is
  // set.
  wasClicked = true;
  arcBall->SetRotate(false);

  const platform::PointerPress press = platform::PointerPress::of(engine());
  // The UI is over the sculpture (the open menu's page covers it): a press there is the UI's,
  // and neither presses a button nor turns the view.
  if (press.overUi()) {
    wasClicked = false;
    return;
  }
  if (MyButton* picked = PickButton(press)) activeButton = platform::refTo(picked);
  if (!activeButton) return;
  activeButton->ZoomIn();
  if (isItMain) activeButton->PlayButtonClickSound();
}

MyButton* GameControler::PickButton(const platform::PointerPress& press) const {
  auto hits = press.worldHitsOn(static_cast<platform::LayerMask>(layerButtons));
  // The helpers are tried only when the ray meets nothing on the button layer. If it meets buttons
  // there and all are rejected below, the result is nullptr.
  if (hits.empty()) hits = press.worldHitsOn(static_cast<platform::LayerMask>(layerButtonkHelpers));

  const platform::Transform& camera = cam->transform();
  MyButton* picked = nullptr;
  float best = kNoButtonYet;
  for (const auto& hit : hits) {
    platform::GameObject& hitObject = hit.collider->gameObject();
    MyButton* button = hitObject.getComponentInParent<MyButton>();
    if (!button || !button->enabled()) continue;
    // The object that faces and stands for the button is the collider's parent.
    const platform::Transform& measured =
        hitObject.parent() ? hitObject.parent()->transform() : hitObject.transform();
    if (button->IsSwitcher()) {
      // The dot product is 0 when the switcher is seen exactly edge-on and 1 or -1 when it faces
      // along the view, so the absolute value accepts both faces.
      const float facing = glm::dot(platform::normalized(measured.forward()), camera.forward());
      if (std::abs(facing) < kSwitcherEdgeOnFacing) continue;
    }
    // Measured to the object's position, not to the point the ray hit; on a tie the earlier hit
    // stays.
    const float distance = glm::distance(measured.position(), camera.position());
    if (distance < best) {
      picked = button;
      best = distance;
    }
  }
  return picked;
}

// Looked for again only when the pointer moved, or a press or a drag just ended.
void GameControler::Hover(const platform::Input& input) {
  if (!input.pointerCanHover() || input.pointerHeld() || input.pointerDown() || input.pointerUp()) {
    HoverOff();
    return;
  }
  // A button that moves under a resting pointer is therefore not noticed until the pointer moves.
  if (input.pointerPosition() == hoveredAt) return;
  hoveredAt = input.pointerPosition();
  const platform::PointerPress press = platform::PointerPress::of(engine());
  MyButton* under = press.overUi() ? nullptr : PickButton(press);
  if (under == hoveredButton.get()) return;
  if (hoveredButton) hoveredButton->HoverOff();
  hoveredButton = platform::refTo(under);
  if (under) under->HoverOn();
}

void GameControler::HoverOff() {
  // Forgets the last position, so the next Hover does not take its early return for an unmoved
  // pointer.
  hoveredAt = {-1, -1};
  if (!hoveredButton) return;
  // A held button lights its route itself.
  if (hoveredButton.get() != activeButton.get()) hoveredButton->HoverOff();
  hoveredButton.reset();
}

// A gesture that an overlay has seen is the overlay's, to its release: the tap that closes a dialog
// must not press or drag what lies under it.
void GameControler::DropGesture() {
  wasClicked = false;
  arcBall->SetRotate(false);
  if (!activeButton) return;
  activeButton->ZoomOut();
  activeButton.reset();
}

void GameControler::PointerHeld(const platform::Input& input) {
  const platform::Vec2 now = input.pointerViewport();
  const float moved = glm::distance(platform::Vec2(touchDownPosition), now);
  if (moved <= minSwipeLength) return;
  arcBall->SetRotate(true);
  // Ends the checks for this gesture, so the drag starts once and goes on even if the pointer
  // returns to where it went down.
  wasClicked = false;
  if (!activeButton) return;
  activeButton->ZoomOut();
  if (isItMain) activeButton->PlayButtonReleaseSound();
  // With no active button left, the release that ends the drag clicks nothing.
  activeButton.reset();
}

void GameControler::PointerUp() {
  arcBall->SetRotate(false);
  if (!activeButton) return;
  activeButton->ZoomOut();
  if (isItMain) {
    activeButton->PlayButtonLetterSound();
    activeButton->PlayButtonReleaseSound();
  }
  activeButton->Click();
  activeButton.reset();
}

void GameControler::AddHookTime(float currentTime) { currentHookTimes.push_back(currentTime); }

bool GameControler::IsThereAnotherTime() const { return currentHookTimes.size() > 1; }

float GameControler::GetLowestHookTime() const {
  // Takes the maximum: with 0.4 and 0.7 proposed the result is 0.7. The empty case is split off
  // because the end iterator must not be dereferenced.
  return currentHookTimes.empty()
             ? 0.f
             : *std::max_element(currentHookTimes.begin(), currentHookTimes.end());
}

// Without this, a longer time left from an earlier round would win the next one.
void GameControler::ResetHookTimeList() { currentHookTimes.clear(); }

// The level is finished when no collected hook is still active; destroyed hooks count as gone, and
// so an empty list counts as finished. Later calls keep returning true until Prepare clears the
// flag.
bool GameControler::CheckIfLevelFinished() {
  if (alreadyCheckedIfFinished) return true;
  for (const auto& hook : hooks)
    if (hook && hook->isActiveAndEnabled()) return false;
  // Set before the manager is told, so a call made from within LevelFinished does not report the
  // level twice.
  alreadyCheckedIfFinished = true;
  if (levelManager) levelManager->LevelFinished();
  return true;
}

void GameControler::BounceAll() {
  if (bounceTriggered) return;
  bounceTriggered = true;
  startRoutine(Bounce());
}

platform::Routine GameControler::Bounce() {
  // Every contact of this frame is in before any hook is coloured.
  co_await platform::EndOfFrame{};
  if (lifesUI) lifesUI->RemoveLife();
  // Outside the main scene the count never falls, so hooks bounce back without ever causing a
  // restart.
  if (isItMain) {
    --lifes;
    Vibration::LifeLost(engine());
  }
  // With two lives, the first bounce leaves 1 and the hooks only go back; the second leaves 0 and
  // the level restarts.
  const bool restartLevel = lifes == 0;
  for (auto& hook : hooks)
    if (hook) hook->BounceGoBack(restartLevel);
  if (restartLevel) {
    // Stays set until the timer started by the next Prepare runs out.
    blockInput = true;
    if (levelManager) levelManager->RestartLevel();
  }
  // Cleared last, so a hit reported while the hooks are being sent back does not start a second
  // bounce.
  bounceTriggered = false;
}

}  // namespace game
