#include "platform/physics/ShapeOverlap.hpp"


namespace platform {

namespace {

// Separating-axis test of two boxes of half sizes `ha` and `hb`; `r` turns b's axes into a's
// frame and `t` is b's centre in a's frame. Boxes that only touch are apart.
bool boxesApart(const btVector3& ha, const btVector3& hb, const btMatrix3x3& r,
                const btMatrix3x3& absR, const btVector3& t) {
  for (int i = 0; i < 3; ++i) {
    if (btFabs(t[i]) >= ha[i] + absR[i].dot(hb)) return true;
    if (btFabs(t.dot(r.getColumn(i))) >= hb[i] + ha.dot(absR.getColumn(i))) return true;
  }
  // Edge pairs: axis a_i x b_j. Nearly parallel edges give no axis the faces did not test.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      if (absR[i][j] > 1 - 1e-6f) continue;
      const btScalar ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const btScalar rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) >= ra + rb) return true;
    }
  }
  return false;
}

// Hulls go through Bullet's full contact test: a boolean GJK on the shrunk hull cores was seen to
// disagree with it on deep overlaps, and hook elements (hulls) must collide exactly as before.
struct PenetrationFound : btCollisionWorld::ContactResultCallback {
  bool found = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports pairs merely within the contact threshold.
    if (cp.getDistance() < 0) found = true;
    return 0;
  }
};

bool contactTestOverlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
  PenetrationFound result;
  world.contactPairTest(&a, &b, result);
  return result.found;
}

bool boxesOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  const auto& boxA = static_cast<const btBoxShape&>(*a.getCollisionShape());
  const auto& boxB = static_cast<const btBoxShape&>(*b.getCollisionShape());
  const btMatrix3x3& basisA = a.getWorldTransform().getBasis();
  const btMatrix3x3 r = basisA.transposeTimes(b.getWorldTransform().getBasis());
  const btMatrix3x3 absR = r.absolute();
  const btVector3 t = (b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin()) * basisA;
  return !boxesApart(boxA.getHalfExtentsWithMargin(), boxB.getHalfExtentsWithMargin(), r, absR, t);
}

bool sphereBoxOverlap(const btCollisionObject& sphere, const btCollisionObject& box) {
  const auto& shape = static_cast<const btBoxShape&>(*box.getCollisionShape());
  const btVector3 core = shape.getHalfExtentsWithoutMargin();
  const btVector3 local = (sphere.getWorldTransform().getOrigin() - box.getWorldTransform().getOrigin()) *
                          box.getWorldTransform().getBasis();
  btVector3 nearest = local;
  nearest.setMax(-core);
  nearest.setMin(core);
  const btScalar reach = sphere.getCollisionShape()->getMargin() + shape.getMargin();
  return (local - nearest).length2() < reach * reach;
}

bool spheresOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  const btScalar reach = a.getCollisionShape()->getMargin() + b.getCollisionShape()->getMargin();
  return (a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin()).length2() <
         reach * reach;
}

}  // namespace

bool shapesOverlap(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
  const int typeA = a.getCollisionShape()->getShapeType();
  const int typeB = b.getCollisionShape()->getShapeType();
  // A sphere is all margin around its centre.
  if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE)
    return spheresOverlap(a, b);
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE) return boxesOverlap(a, b);
  if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
    return sphereBoxOverlap(a, b);
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE)
    return sphereBoxOverlap(b, a);
  return contactTestOverlap(world, a, b);
}

}  // namespace platform
