#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/SoundHandle.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/SequenceHandle.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
class TweenEngine;
}  // namespace platform

namespace game {

class ArcBall;
class ElementColor;
class End;
class End_Cylinder;
class EndStick;
class GameControler;
class Part_Element;

// A playing piece: a chain of elements under a sliding parts parent, with an end piece at its
// back. A retract signal slides the chain out through the end; a rotate signal turns it -45
// degrees about its own Z. Hooks signalled in one frame agree on one retraction time.
class Hook : public platform::Component {
 public:
  // Signals from cables (and the test button); ignored while retracting, bouncing or rotating.
  void Move();
  void Rotate();

  // Collision, called by the elements' colliders.
  void Hit(platform::GameObject& otherH);
  void SetupDrawHitPoint(const platform::Vec3& hitPos);
  // Called by the controller's bounce for every hook of the level.
  void BounceGoBack(bool restartLevel);

  // Retracting, bouncing back or turning.
  bool IsMoving() const { return isRetracting || isBouncing || isRotating; }

  // Called by the controller when the level is left or restarted.
  void StopAllTweens();
  void StopAllSounds();

  void onCreate() override;
  void onAfterFrame() override { HidePartElements(); }

 private:
  friend class ElementCollider;

  platform::TweenEngine& Tweens() const;
  // Every end-piece animation is tagged with the end's object.
  platform::TweenId EndTag() const;
  bool IsBusy() const;

  float CalculateHookLength() const;
  float CalculateTime(float distance) const;
  platform::Routine SendInfoAboutMySpeed();
  void RetractStart();
  void Retracted();
  void Remove();
  void HidePartElements();
  void Rotating();
  void Rotated();
  void DrawRedHitpoint(bool restartLevel);
  void RetractBounce(bool restartLevel);
  void PlayCrashSound();
  void PlayBackwardsSound();
  void RetractBounceAndBackFinished();

  platform::GameObject* partsParent = nullptr;
  std::vector<Part_Element*> partElements;
  End* end = nullptr;
  End_Cylinder* end_Cylinder = nullptr;
  platform::Transform* endLook = nullptr;
  float retractSpeed = 4;
  platform::TweenHandle retractTween;
  platform::TweenHandle rotateTween;
  platform::SequenceHandle bounceTween;
  bool isRetracting = false;
  bool isRotating = false;
  bool isDetecting = false;
  bool isBouncing = false;
  platform::Ref<GameControler> gameControler;
  bool wasHit = false;
  float hookLength = 0;
  std::vector<ElementColor*> this_elementColors;
  std::vector<ElementColor*> used_elementColors;
  std::vector<platform::MeshRenderer*> endLookRenderers;
  std::vector<EndStick*> endSticks;
  platform::Ref<ArcBall> arcBall;
  bool removed = false;
  bool addingHitPositions = true;
  std::vector<platform::Vec3> hitPointsPositions;
  float currentHookTime = 0;
  std::shared_ptr<platform::Material> materialFade;
  platform::SoundHandle rollResult;
  platform::SoundHandle rollBackwardsResult;
  platform::SoundHandle rollFinishedResult;
  bool isItMain = false;
  // Set when its scene lacks a part it needs: it then takes no signal.
  bool inert = false;
  std::uint64_t hiddenAtEpoch = 0;
  bool elementsHidden = false;  // hidden or shown at least once
};

}  // namespace game
