#pragma once

namespace game {

// What a button's signal asks of the hooks it reaches.
enum class SignalType { Retract = 0, Rotate = 1 };

}  // namespace game
