#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a segment of a hook's chain; end sticks probe for it.
class Part : public platform::Component {};

}  // namespace game
