#pragma once
#include "platform/core/Component.hpp"

namespace game {

// The orbit camera around the sculpture. Only the flags the puzzle uses are here so far: the
// drag flag, the tutorial flag and the request to re-aim at the remaining hooks.
class ArcBall : public platform::Component {
 public:
  // The controller sets `rotate` while the player drags; hook removal sets `readyForRecalc`;
  // `tutorial` is true while the tutorial hint plays.
  bool rotate = false;
  bool readyForRecalc = true;
  bool tutorial = false;

  bool IsTutorial() const { return tutorial; }
  void SetRotate(bool rot) { rotate = rot; }
  void ReadyForRecalculate(bool ready) { readyForRecalc = ready; }
};

}  // namespace game
