#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a button that spins its turning part and sends a rotate signal.
class Turner : public platform::Component {};

}  // namespace game
