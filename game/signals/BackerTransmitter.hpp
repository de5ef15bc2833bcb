#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a back-plate's contact point: its object's position, with a collider on layer 10.
class BackerTransmitter : public platform::Component {};

}  // namespace game
