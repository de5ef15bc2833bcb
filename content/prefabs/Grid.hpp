#pragma once
#include "platform/core/Math.hpp"

namespace content {

// World units per grid step. Contact points that must touch sit on the same node, exactly.
inline constexpr float kGridStep = 0.5f;

inline platform::Vec3 gridPoint(int x, int y, int z) {
  return platform::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) *
         kGridStep;
}

}  // namespace content
