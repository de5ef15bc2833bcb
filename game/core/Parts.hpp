#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a hook's parts parent: the object whose local Z slides when the hook moves.
class Parts : public platform::Component {};

}  // namespace game
