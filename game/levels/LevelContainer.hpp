#pragma once
#include "platform/core/Component.hpp"

namespace game {

// The root of a level scene: everything of the level lies under it, and it goes with it.
class LevelContainer : public platform::Component {
 public:
  // Set by level designers: the orbit camera takes no drags in this level.
  bool disableArcball = false;

  bool DisableArcBall() const { return disableArcball; }
};

}  // namespace game
