#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks the visible part of a button, an antenna or a title letter: the part that scales on press.
class Look : public platform::Component {};

}  // namespace game
