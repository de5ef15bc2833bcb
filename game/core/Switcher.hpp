#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Marks a button whose inner cable turns a quarter turn on each click.
class Switcher : public platform::Component {};

}  // namespace game
