#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace game {

// A marker (a button face and the like) that takes the camera's rotation every frame, so it stays
// square to the screen while the sculpture turns. The orbit camera turns it.
class LookAtCamera : public platform::Component {
 public:
  // Gives the object the world rotation `rot`.
  void UpdateButtonPos(const platform::Quat& rot);

  void onFirstFrame() override;
};

}  // namespace game
