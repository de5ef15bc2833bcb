#pragma once
#include <cstdint>

namespace game {

// An antenna's kind: three radio-like channels, and one that connects only while lined up in view.
enum class AntenaType : std::int32_t { Zero = 0, One = 1, Two = 2, Perspective = 3 };

}  // namespace game
