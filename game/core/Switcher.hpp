#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a button whose inner cable turns a quarter turn on each click.
class Switcher : public platform::Component {
 public:
  // Seen this nearly edge-on (|facing . view| below it) a switcher takes no press: the pick skips
  // it, and the view it is seen in counts as neither side.
  static constexpr float kEdgeOnFacing = 0.09f;
};

}  // namespace game
