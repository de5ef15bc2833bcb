#pragma once
#include <memory>
#include <vector>

#include "game/core/Layers.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {
class Camera;
class Engine;
class GameObject;
class Input;
class Material;
struct PointerPress;
}  // namespace platform

namespace game {

class Antena;
class ArcBall;
class Hook;
class LevelGrid;
class LevelManager;
class LifesUI;
class MusicPlayer;
class MyButton;

// The one controller of the puzzle, on the camera object: turns pointer presses into button
// clicks or camera drags, holds the level's hooks, antennas, lives and shared materials, and
// knows whether the main scene is present.
class GameControler : public platform::Component {
 public:
  // Set on the object in the scene.
  platform::Color32 red{255, 0, 0, 255};
  platform::Color32 basic{200, 200, 200, 255};
  // How much of each hook's own shade of `basic` shows (1 all of it).
  float shadeStrength = 1;

  // The first active controller of the engine's loaded scenes, remembered.
  static GameControler* Get(const platform::Engine& engine);

  bool IsItMain();
  std::shared_ptr<platform::Material> GetOpaque();
  std::shared_ptr<platform::Material> GetOpaqueEnding();
  std::shared_ptr<platform::Material> GetHole();
  std::shared_ptr<platform::Material> GetFade();

  // After each level load: collects hooks and antennas, sets the lives, unblocks in 0.5 s.
  void Prepare();
  bool IsBlocked() const { return blockInput; }
  // Whether the player's presses reach the puzzle now: not blocked, no tutorial hint playing.
  bool TakesInput() const;
  void BlockInput(bool blok) { blockInput = blok; }
  void StopAllTweensAndSounds();

  // Hook-time agreement between hooks signalled in one frame.
  void AddHookTime(float currentTime);
  bool IsThereAnotherTime() const;
  // The greatest proposed time: the one all hooks signalled together use.
  float GetLowestHookTime() const;
  void ResetHookTimeList();
  bool CheckIfLevelFinished();

  // One bounce (one life) per frame, however many hooks report a hit.
  void BounceAll();
  int GetLifes() const { return lifes; }
  platform::Color32 GetBasicColor() const { return basic; }
  platform::Color32 GetRedColor() const { return red; }
  float GetShadeStrength() const { return shadeStrength; }

  // The button a press goes down on: the nearest of those its ray meets (their helpers when it
  // meets none), switchers seen edge-on left out; nullptr for none.
  MyButton* PickButton(const platform::PointerPress& press) const;

  void onCreate() override;
  void onFrame() override;

 private:
  void CheckIfMain();
  void GetMaterials();
  void StartUnblockTimer();
  void Unblock();
  platform::Routine Bounce();
  // The three steps of the input loop, in the order a frame checks them.
  void PointerDown(const platform::Input& input);
  void PointerHeld(const platform::Input& input);
  void PointerUp();
  void DropGesture();
  // A mouse resting on a button, nothing held: it lights faintly what the button would reach.
  void Hover(const platform::Input& input);
  void HoverOff();

  bool isInstance_ = false;  // the one Get() answers with
  platform::Ref<MusicPlayer> musicPlayer;
  std::vector<platform::Ref<Hook>> hooks;
  std::vector<platform::Ref<Antena>> antenas;
  std::vector<float> currentHookTimes;
  bool bounceTriggered = false;
  platform::Ref<platform::Camera> cam;
  bool wasClicked = true;
  platform::Ref<ArcBall> arcBall;
  platform::Vec3 touchDownPosition{0};
  float minSwipeLength = 0.05f;
  platform::Ref<LifesUI> lifesUI;
  int layerButtons = Layers::mask(Layers::kButton);
  int layerButtonkHelpers = Layers::mask(Layers::kButtonHelper);
  int lifes = 3;
  platform::Ref<MyButton> activeButton;
  platform::Ref<MyButton> hoveredButton;
  platform::Vec2 hoveredAt{-1, -1};
  platform::Ref<LevelManager> levelManager;
  platform::Ref<LevelGrid> levelGrid;
  bool isItMain = false;
  bool alreadyCheckedIfFinished = false;
  platform::Ref<platform::GameObject> unblockTimer;
  bool blockInput = false;
  platform::TweenHandle unblockTimerTween;
  std::shared_ptr<platform::Material> materialOpaque;
  std::shared_ptr<platform::Material> materialFade;
  std::shared_ptr<platform::Material> materialHole;
  std::shared_ptr<platform::Material> materialOpaqueEnding;
  bool mainchecked = false;
};

}  // namespace game
