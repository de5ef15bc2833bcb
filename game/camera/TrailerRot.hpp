#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace game {

// Turns its object slowly and steadily, for recording promotional footage.
class TrailerRot : public platform::Component {
 public:
  // Set on the object in the scene: Euler degrees added by TrailerRotate, and its duration.
  platform::Vec3 videoTrailerRot{0};
  float TrailerRotTime = 1;

  // One literal turn of the local Euler angles by `videoTrailerRot` over `TrailerRotTime`.
  void TrailerRotate();

  // Starts the endless spin about the world vertical.
  void onFirstFrame() override;
};

}  // namespace game
