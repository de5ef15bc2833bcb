#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// A world-space axis-aligned box, as colliders and renderers report their extent.
struct Bounds {
  Vec3 centre{0};
  Vec3 extents{0};  // half the size on each axis

  static Bounds fromMinMax(const Vec3& min, const Vec3& max);

  Vec3 min() const { return centre - extents; }
  Vec3 max() const { return centre + extents; }
  Vec3 size() const { return extents * 2.f; }
  // Inclusive of the faces.
  bool contains(const Vec3& p) const;
  // The point of the box nearest to `p`; `p` itself when inside.
  Vec3 closestPoint(const Vec3& p) const;
  // Grows the box to take in `p`.
  void encapsulate(const Vec3& p);
};

}  // namespace platform
