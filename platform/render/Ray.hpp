#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// A half-line in world space; `direction` has unit length.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
  Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
