#pragma once
// Whether two placed collision shapes truly overlap; private to the physics folder.
#include <btBulletCollisionCommon.h>

namespace platform {

// True when the shapes of `a` and `b` (boxes, spheres or convex hulls) interpenetrate; shapes
// that merely touch do not count. Boxes are exact and spheres rounded by the collision margin as
// Bullet rounds them, both answered in closed form without measuring the penetration; pairs with
// a hull take `world`'s contact test.
bool shapesOverlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b);

}  // namespace platform
