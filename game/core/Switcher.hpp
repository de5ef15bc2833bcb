#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Below this |dot(switcher forward, camera forward)| a switcher is seen edge-on: a tap does not pick
// it and the state key says so, and both must read it by the same number.
inline constexpr float kSwitcherEdgeOnFacing = 0.09f;

// Marks a button whose inner cable turns a quarter turn on each click.
class Switcher : public platform::Component {};

}  // namespace game
