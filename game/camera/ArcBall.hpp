#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class GameControler;
class LevelContainer;
class LookAtCamera;

// The orbit camera around the sculpture, on the main camera object beside the controller. It
// frames each level, orbits a sphere round the world origin while the player drags, glides to rest
// after release, re-aims at the remaining hooks once nothing is moving, and plays the tutorial's
// rocking hint.
class ArcBall : public platform::Component {
 public:
  // The controller sets `rotate` while the player drags; hook removal sets `readyForRecalc`;
  // `tutorial` is true while the tutorial hint plays (the controller ignores input then).
  bool rotate = false;
  float radius = 5;
  platform::Vec3 averagePosition{0};
  platform::Vec3 lookAtPosition{0};
  float sensitivity = 27;
  bool readyForRecalc = true;
  bool tutorial = false;

  // Frames a newly loaded level; called after each level load.
  void Prepare();
  // Rocks the level container for 5.1 s, freezing the camera and input meanwhile.
  void TutorialTest();
  bool IsTutorial() const { return tutorial; }
  // Lasts until the next Prepare.
  void DisableArcball() { disableAll = true; }
  void SetRotate(bool rot) { rotate = rot; }
  // Whether a drag is turning the view now.
  bool IsRotating() const { return rotate; }
  void ReadyForRecalculate(bool ready) { readyForRecalc = ready; }
  void StopArcBall(bool s) { stopArcBall = s; }

  void onCreate() override;
  // After every frame's updates, so it sees the drag flag the controller set this frame.
  void onAfterFrame() override;

 private:
  void RecalculateLookAt();
  platform::Vec3 CalculateAveragePosition() const;
  void Adjust(bool firstAdjust);
  void TutorialEnd() { tutorial = false; }

  bool disableAll = false;
  float mouseX = 0;
  float mouseZ = 0;
  platform::Vec3 up{0, 1, 0};
  platform::Vec3 right{0, 0, 1};
  platform::Vec3 newPosition{0};
  bool stopArcBall = false;
  platform::Ref<LevelContainer> levelContainer;
  bool loading = true;
  std::vector<platform::Ref<LookAtCamera>> lookAtCameras;
  platform::Ref<GameControler> gameControler;
  bool wasTwo = false;
  // Where the camera stands: the level's own framing radius, or `radius`. A drag moves it in
  // proportion, so it turns the view by the same angle in every level.
  float distance = 5;
};

}  // namespace game
