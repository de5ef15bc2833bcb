#include "platform/physics/HullCache.hpp"

#include <cstring>

#include "platform/core/Fnv1a.hpp"

namespace platform {

HullCache& HullCache::shared() {
  static HullCache cache;
  return cache;
}

// The floats' bits: equal keys are the same input bit for bit (0 and -0 apart).
HullCache::Key HullCache::keyOf(const std::vector<Vec3>& points, const Vec3& scale) {
  Key key(3 + 3 * points.size());
  std::memcpy(key.data(), &scale.x, 3 * sizeof(float));
  if (!points.empty()) std::memcpy(key.data() + 3, &points[0].x, 3 * points.size() * sizeof(float));
  return key;
}

std::size_t HullCache::KeyHash::operator()(const Key& key) const {
  return static_cast<std::size_t>(fnv1a(key.data(), key.size() * sizeof(Key::value_type)));
}

}  // namespace platform
