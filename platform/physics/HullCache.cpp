/*
 * Holds the process-wide hull cache and builds its keys: the scale, then the points in their given
 * order.
 */
#include "platform/physics/HullCache.hpp"

namespace platform {

HullCache& HullCache::shared() {
  static HullCache cache;
  return cache;
}

HullCache::Key HullCache::keyOf(const std::vector<Vec3>& points, const Vec3& scale) {
  Key key;
  key.reserve(3 + 3 * points.size());
  appendBits(key, &scale.x, 3);
  appendBits(key, points.data(), 3 * points.size());
  return key;
}

}  // namespace platform
