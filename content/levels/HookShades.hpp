#pragma once
#include <vector>

#include "content/levels/LevelSource.hpp"
#include "platform/core/Math.hpp"

namespace content {

// Shades of the resting colour (channel scales), one a hook, chosen so that hooks lying next to
// each other never share one: a sculpture of one colour then still reads as separate hooks.
std::vector<platform::Color> hookShades(const LevelSource& level);

}  // namespace content
