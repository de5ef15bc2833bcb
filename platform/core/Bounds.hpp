#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// A world-space axis-aligned box, as colliders and renderers report their extent.
struct Bounds {
  Vec3 centre{0};
  Vec3 extents{0};  // half the size on each axis

  static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) {
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }

  Vec3 min() const { return centre - extents; }
  Vec3 max() const { return centre + extents; }
  Vec3 size() const { return extents * 2.f; }
  // Inclusive of the faces.
  bool contains(const Vec3& p) const {
    return glm::all(glm::greaterThanEqual(p, min())) && glm::all(glm::lessThanEqual(p, max()));
  }
  // The point of the box nearest to `p`; `p` itself when inside.
  Vec3 closestPoint(const Vec3& p) const { return glm::clamp(p, min(), max()); }
  // Grows the box to take in `p`.
  void encapsulate(const Vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

}  // namespace platform
