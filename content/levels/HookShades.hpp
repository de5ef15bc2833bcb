#pragma once
#include <array>
#include <vector>

#include "content/levels/LevelSource.hpp"
#include "platform/core/Math.hpp"

namespace content {

// The resting colour itself, then lighter, darker, greener and bluer steps of it: apart at a
// glance, still one family beside the buttons and cables, and each as clear of both backgrounds
// as the resting colour.
inline constexpr std::array<platform::Color, 5> kHookShades{{{1, 1, 1, 1},
                                                             {1.2f, 1.1f, 1.08f, 1},
                                                             {0.86f, 0.86f, 0.88f, 1},
                                                             {0.8f, 1.06f, 0.84f, 1},
                                                             {1.1f, 0.92f, 1.14f, 1}}};

// Shades of the resting colour (channel scales), one a hook, chosen so that hooks lying next to
// each other never share one: a sculpture of one colour then still reads as separate hooks.
std::vector<platform::Color> hookShades(const LevelSource& level);

}  // namespace content
