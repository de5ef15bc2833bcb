/*
 * Box arithmetic on a centre and half sizes, by way of the two corners where needed.
 */
#include "platform/physics/Bounds.hpp"

namespace platform {

Bounds Bounds::fromMinMax(const Vec3& min, const Vec3& max) {
  // Corners at 2 and 6 give centre 4 and half size 2.
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::contains(const Vec3& p) const {
  const Vec3 d = glm::abs(p - centre);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

Vec3 Bounds::closestPoint(const Vec3& p) const { return glm::clamp(p, min(), max()); }

void Bounds::encapsulate(const Vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }

}  // namespace platform
