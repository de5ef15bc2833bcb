#pragma once

namespace game {

// What a button sends down its cables.
enum class SignalType : int { Retract = 0, Rotate = 1 };

}  // namespace game
