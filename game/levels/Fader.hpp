#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks the full-screen mesh whose material alpha covers the level during transitions.
class Fader : public platform::Component {};

}  // namespace game
