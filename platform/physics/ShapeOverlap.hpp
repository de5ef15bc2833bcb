#pragma once
// Whether two placed collision shapes truly overlap; private to the physics folder.
#include <btBulletCollisionCommon.h>

namespace platform {

// True when the shapes of `a` and `b` (boxes, spheres or convex hulls) interpenetrate; shapes
// that merely touch do not count. Boxes are exact; spheres and hulls are rounded by the
// collision margin as Bullet rounds them.
// Cheaper than a contact test: it answers yes or no without measuring the penetration.
bool shapesOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace platform
