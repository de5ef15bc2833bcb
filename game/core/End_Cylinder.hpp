#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks the cylinder of a hook's end, which narrows while the hook moves.
class End_Cylinder : public platform::Component {};

}  // namespace game
