#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks the spinning part of a turner.
class TurnerLook : public platform::Component {};

}  // namespace game
