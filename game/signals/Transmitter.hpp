#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a cable's contact point: its object's position, with a collider on layer 6.
class Transmitter : public platform::Component {};

}  // namespace game
