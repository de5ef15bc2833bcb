#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a button that sends a retract signal into its inner cable.
class Starter : public platform::Component {};

}  // namespace game
