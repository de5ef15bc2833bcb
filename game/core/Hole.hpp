#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks ring-shaped elements, drawn with the hole material.
class Hole : public platform::Component {};

}  // namespace game
