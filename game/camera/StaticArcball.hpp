#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks the point the orbit camera aims at in a level whose aim point is fixed; its object's
// world position is the aim.
class StaticArcball : public platform::Component {};

}  // namespace game
