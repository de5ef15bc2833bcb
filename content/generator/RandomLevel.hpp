#pragma once
// A random level source for a mix of mechanics: hooks placed across each other's barb sweeps and
// through rings, every hook reached by some button, cables along grid lines in the buttons' plane.
#include <cstdint>
#include <optional>
#include <string>

#include "content/generator/LevelMix.hpp"

namespace content {

// The source lines of hooks, buttons, cables, antennas and plates (no solution or trap yet); the
// same seed gives the same text. Nothing when the pieces did not fit within the bounds.
std::optional<std::string> randomLevelBody(const LevelMix& mix, std::uint32_t seed);

}  // namespace content
