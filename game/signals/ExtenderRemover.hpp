#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks the tip of a switcher's extender piece (layer 12). At level start it hides the piece when
// the tip touches nothing beyond its own switcher and the starter buttons.
class ExtenderRemover : public platform::Component {
 public:
  // Every collider of the level has joined the physics world by the first frame.
  void onFirstFrame() override;
};

}  // namespace game
