#pragma once
#include "platform/core/Component.hpp"

namespace game {

// The root of a level scene: everything of the level lies under it, and it goes with it.
class LevelContainer : public platform::Component {
 public:
  // Set by level designers: the orbit camera takes no drags in this level.
  bool disableArcball = false;
  // Set by the level builder: how far out the orbit camera stands to frame this sculpture; 0 keeps
  // the orbit camera's own radius.
  float orbitRadius = 0;

  bool DisableArcBall() const { return disableArcball; }
};

}  // namespace game
