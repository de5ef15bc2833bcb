/*
 * Carries a hook from signal to removal. Move waits in a coroutine until hooks signalled together
 * share one duration, RetractStart then slides the parts parent along Z, and an undisturbed slide
 * ends in Retracted, which fades the end before Remove switches the object off. Hit stops the
 * slide and reports to the controller; BounceGoBack then colours what lies near the hit points and
 * shakes the chain before it returns to rest. The state flags decide which calls are accepted.
 */
#include "game/core/Hook.hpp"

#include <algorithm>
#include <utility>

#include "game/camera/ArcBall.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/End.hpp"
#include "game/core/EndStick.hpp"
#include "game/core/End_Cylinder.hpp"
#include "game/core/End_Look.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Part_Element.hpp"
#include "game/core/Parts.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/core/Sounds.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
constexpr float kLengthMargin = 0.1f;
constexpr float kLongestRetraction = 1.4f;
constexpr float kHiddenBehindEnd = 0.05f;
constexpr float kTurnDegrees = -45;
constexpr float kTurnTime = 0.2f;
constexpr float kJolt = 0.3f;
constexpr float kJoltMove = 0.11f;
constexpr float kMinHitPointGap = 0.5f;
constexpr float kColouringReachSquared = 4;
const platform::Vec3 kCylinderNarrow{0.5f, 0.5f, 1};
}  // namespace

platform::TweenEngine& Hook::Tweens() const { return engine().system<platform::TweenEngine>(); }

// With the end's address as tag, one kill stops this hook's cylinder, stick and fade animations.
// The slide, turn and bounce are held in handles instead, so each needs a kill of its own.
platform::TweenId Hook::EndTag() const { return &end->gameObject(); }

void Hook::onCreate() {
  end_Cylinder = gameObject().getComponentInChildren<End_Cylinder>();
  Parts* parts = gameObject().getComponentInChildren<Parts>();
  GameControler* controler = GameControler::Get(engine());
  end = gameObject().getComponentInChildren<End>();
  End_Look* look = gameObject().getComponentInChildren<End_Look>();
  inert = !RequiredParts(*this, "Hook")
               .Need(parts, "a Parts child")
               .Need(end, "an End child")
               .Need(look, "an End_Look child")
               .Need(end_Cylinder, "an End_Cylinder child")
               .Need(controler, "a GameControler in the loaded scenes")
               .AllPresent();
  if (inert) return;
  this_elementColors = gameObject().getComponentsInChildren<ElementColor>();
  partsParent = &parts->gameObject();
  gameControler = platform::refTo(controler);
  isItMain = controler->IsItMain();
  materialFade = controler->GetFade();
  partElements = gameObject().getComponentsInChildren<Part_Element>();
  endLook = &look->transform();
  hookLength = CalculateHookLength();
  endLookRenderers = endLook->gameObject().getComponentsInChildren<platform::MeshRenderer>();
  endSticks = gameObject().getComponentsInChildren<EndStick>();
  arcBall = platform::refTo(controler->gameObject().getComponent<ArcBall>());
}

// Takes the farthest element's straight-line distance from the end: elements 1, 2 and 3 units away
// give 3.1 with the margin. Without elements the margin alone remains.
float Hook::CalculateHookLength() const {
  float longest = 0;
  const platform::Vec3 endPosition = end->transform().position();
  for (const Part_Element* element : partElements)
    longest = std::max(longest, glm::distance(endPosition, element->transform().position()));
  return longest + kLengthMargin;
}

float Hook::CalculateTime(float distance) const {
  return std::min(distance / retractSpeed, kLongestRetraction);
}

bool Hook::IsBusy() const { return inert || isRetracting || isBouncing || isRotating; }

// isRetracting is set only in RetractStart, after the coroutine's waits, so a second call before
// then passes this check too and is turned away there.
void Hook::Move() {
  if (IsBusy()) return;
  startRoutine(SendInfoAboutMySpeed());
}

void Hook::Rotate() {
  if (IsBusy()) return;
  Rotating();
}

platform::Routine Hook::SendInfoAboutMySpeed() {
  const float ownTime = CalculateTime(hookLength);
  gameControler->AddHookTime(ownTime);
  co_await platform::EndOfFrame{};
  // Every hook signalled in that frame has proposed its time by now.
  currentHookTime =
      gameControler->IsThereAnotherTime() ? gameControler->GetLowestHookTime() : ownTime;
  // The list is cleared one wait later, so that the other hooks resumed above can read it before
  // the first one empties it.
  co_await platform::EndOfFrame{};
  gameControler->ResetHookTimeList();
  RetractStart();
}

void Hook::RetractStart() {
  if (IsBusy()) return;
  if (isItMain) rollResult = Sounds::Play(engine(), "roll");
  isRetracting = true;
  isDetecting = true;
  auto& tweens = Tweens();
  // Hooks of different length given the same time slide at different speeds and arrive together.
  // Killing this tween, as Hit and RetractBounce do, keeps Retracted from running.
  retractTween =
      tweens.moveLocalAxisTo(*partsParent, platform::Axis::Z, -hookLength, currentHookTime)
          .setEase(platform::Ease::Linear)
          .setUpdateOnPhysics()
          .onComplete([this] { Retracted(); });
  platform::GameObject& cylinder = end_Cylinder->gameObject();
  if (tweens.isTweening(EndTag())) {
    tweens.kill(EndTag());
    tweens.scaleTo(cylinder, kCylinderNarrow, 0).setId(EndTag());
  }
  tweens.scaleTo(cylinder, kCylinderNarrow, 0.1f).setId(EndTag());
  for (EndStick* stick : endSticks)
    tweens.scaleTo(stick->gameObject(), platform::Vec3(stick->getScaleSize(), 1, 1), 0.2f)
        .setId(EndTag());
}

void Hook::HidePartElements() {
  // Hiding depends on where the end and the elements are: while nothing anywhere has moved, or
  // none of them (nor anything above them), it stays as it is.
  const std::uint64_t epoch = engine().transformChanges();
  if (epoch == hiddenAtEpoch) return;
  const std::uint64_t since = std::exchange(hiddenAtEpoch, epoch);
  const auto moved = [since](const platform::Component* c) { return c->transform().worldChangedAt() > since; };
  if (elementsHidden && !moved(end) && std::none_of(partElements.begin(), partElements.end(), moved)) return;
  elementsHidden = true;
  const platform::Transform& parts = partsParent->transform();
  const platform::Mat4 partsToEnd =
      end->transform().worldToLocalMatrix() * parts.localToWorldMatrix();
  for (Part_Element* element : partElements) {
    // The element's origin in the parts parent's space, without a matrix per level.
    platform::Vec3 p{0};
    // Climbs to the parts parent, applying each level's scale, rotation and shift in that order.
    // Without rotation or scaling, an element at z 1 in a group at z 2 ends at z 3.
    for (const platform::Transform* t = &element->transform(); t && t != &parts; t = t->parent())
      p = t->localPosition() + t->localRotation() * (t->localScale() * p);
    // If the slide has put the parent's origin at z -3 in the end's space, an element at 3.5 comes
    // to 0.5 and shows, while one at 3.02 comes to 0.02 and is hidden.
    element->SetActive((partsToEnd * platform::Vec4(p, 1)).z >= kHiddenBehindEnd);
  }
}

// isRetracting stays true from here on, so later signals are ignored, and removed keeps a bounce
// started by another hook from pulling this one back.
void Hook::Retracted() {
  if (isItMain) {
    Sounds::Stop(engine(), rollResult);
    rollFinishedResult = Sounds::Play(engine(), "roll-finished");
  }
  end->BackHit();
  removed = true;
  auto& tweens = Tweens();
  for (EndStick* stick : endSticks)
    tweens.scaleTo(stick->gameObject(), platform::Vec3(0, 1, 1), 0.3f).setId(EndTag());
  end_Cylinder->gameObject().setActive(false);
  for (platform::MeshRenderer* renderer : endLookRenderers) {
    renderer->setSharedMaterial(materialFade);
    std::shared_ptr<platform::Material> own = renderer->material();
    tweens
        .floatTo([own] { return own->alpha(); }, [own](float a) { own->setAlpha(a); }, 0, 0.2f,
                 renderer->weak_from_this())
        .setId(EndTag())
        .onComplete([this] { Remove(); });
  }
}

void Hook::Remove() {
  if (gameObject().activeSelf()) gameObject().setActive(false);
  if (isItMain && gameControler->CheckIfLevelFinished()) return;
  arcBall->ReadyForRecalculate(true);
}

void Hook::Rotating() {
  isRotating = true;
  rotateTween = Tweens()
                    .rotateBy(gameObject(), platform::Vec3(0, 0, 1), kTurnDegrees, kTurnTime,
                              platform::Space::Self)
                    .onComplete([this] { Rotated(); });
}

void Hook::Rotated() { isRotating = false; }

// Only a striking hook gets wasHit, which later makes it jolt. Its slide is stopped before the
// controller is told, so the bounce starts from where it halted.
void Hook::Hit(platform::GameObject& /*otherH*/) {
  if (inert) return;
  wasHit = true;
  isDetecting = false;
  retractTween.kill();
  gameControler->BounceAll();
}

void Hook::SetupDrawHitPoint(const platform::Vec3& hitPos) {
  for (const platform::Vec3& known : hitPointsPositions)
    if (glm::distance(known, hitPos) < kMinHitPointGap) return;
  hitPointsPositions.push_back(hitPos);
}

void Hook::BounceGoBack(bool restartLevel) {
  if (inert || isBouncing || removed) return;
  addingHitPositions = false;
  DrawRedHitpoint(restartLevel);
  isDetecting = false;
  isBouncing = true;
  RetractBounce(restartLevel);
}

void Hook::DrawRedHitpoint(bool restartLevel) {
  used_elementColors.clear();
  for (const platform::Vec3& point : hitPointsPositions) {
    for (ElementColor* colour : this_elementColors) {
      const platform::Transform* parent = colour->transform().parent();
      const platform::Vec3 where = parent ? parent->position() : colour->transform().position();
      const platform::Vec3 d = point - where;
      // The reach is 2 units, compared squared: an offset of (1, 1, 1) gives 3 and colours the
      // element, (2, 0, 0) gives 4 and does not. The whole list of points is handed over, not just
      // the near one.
      if (glm::dot(d, d) < kColouringReachSquared) {
        colour->SetHitPosition(hitPointsPositions);
        used_elementColors.push_back(colour);
      }
    }
  }
  hitPointsPositions.clear();
  for (ElementColor* colour : used_elementColors) colour->StartUpdating(restartLevel);
}

void Hook::RetractBounce(bool restartLevel) {
  auto& tweens = Tweens();
  retractTween.kill();
  tweens.kill(EndTag());
  const float z0 = partsParent->transform().localPosition().z;
  // The hook that struck jolts forward, never past its resting place; the others hold still.
  float jolt = z0;
  // From z0 = -2 the jolt goes to -1.7; from -0.2 a full 0.3 would overshoot, so it goes to 0.
  if (wasHit) jolt = z0 <= -kJolt ? z0 + kJolt : 0;
  auto move = [&](float to, float duration) {
    return tweens.moveLocalAxisTo(*partsParent, platform::Axis::Z, to, duration)
        .setEase(platform::Ease::Linear);
  };
  bounceTween = tweens.sequence();
  bounceTween.appendInterval(0.06f).append(
      move(jolt, kJoltMove).onStart([this] { PlayCrashSound(); }));
  bounceTween.appendInterval(0.02f).append(move(z0, kJoltMove));
  bounceTween.appendInterval(0.05f).append(move(jolt, kJoltMove));
  bounceTween.appendInterval(0.02f);
  // The steps so far take 0.48 s. The last life adds one move, 0.59 s in all, and no completion
  // callback, so isBouncing stays set and signals stay ignored; otherwise the way home ends at
  // 0.84 s.
  if (restartLevel) {
    // The last life: the hooks stay where they stopped, red, until the level reloads.
    bounceTween.append(move(z0, kJoltMove));
    return;
  }
  bounceTween.append(move(z0, kJoltMove).onComplete([this] { PlayBackwardsSound(); }));
  bounceTween.appendInterval(0.05f).append(move(0, 0.2f));
  bounceTween.onComplete([this] { RetractBounceAndBackFinished(); });
}

void Hook::PlayCrashSound() {
  if (!isItMain || !rollResult) return;
  Sounds::Stop(engine(), rollResult);
  Sounds::Play(engine(), "roll-crash");
}

void Hook::PlayBackwardsSound() {
  if (isItMain) rollBackwardsResult = Sounds::Play(engine(), "roll-backwards");
}

// Undoes RetractStart: the cylinder regains full scale, the sticks shrink to zero width and the
// cleared flags let the hook take signals again.
void Hook::RetractBounceAndBackFinished() {
  if (isItMain) {
    Sounds::Stop(engine(), rollBackwardsResult);
    Sounds::Play(engine(), "roll-backwards-end");
  }
  auto& tweens = Tweens();
  tweens.kill(EndTag());
  tweens.scaleTo(end_Cylinder->gameObject(), platform::Vec3(1), 0.2f).setId(EndTag());
  for (EndStick* stick : endSticks)
    tweens.scaleTo(stick->gameObject(), platform::Vec3(0, 1, 1), 0.2f).setId(EndTag());
  isRetracting = false;
  wasHit = false;
  isDetecting = false;
  isBouncing = false;
  addingHitPositions = true;
}

// Tweens are killed without resetting the state flags, so a hook stopped mid-bounce still counts
// as busy. The inert check comes first because EndTag dereferences end.
void Hook::StopAllTweens() {
  if (inert) return;
  Tweens().kill(EndTag());
  retractTween.kill();
  bounceTween.kill();
  rotateTween.kill();
}

void Hook::StopAllSounds() {
  Sounds::Stop(engine(), rollResult);
  Sounds::Stop(engine(), rollBackwardsResult);
  Sounds::Stop(engine(), rollFinishedResult);
}

}  // namespace game
