#include "platform/physics/ShapeOverlap.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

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

// GJK on the shapes' cores (the shapes without their margins), without the costly
// penetration depth: interpenetrating cores are enough to know.
bool coresWithinMargins(const btCollisionObject& a, const btCollisionObject& b) {
  btGjkEpaSolver2::sResults result;
  const auto* sa = static_cast<const btConvexShape*>(a.getCollisionShape());
  const auto* sb = static_cast<const btConvexShape*>(b.getCollisionShape());
  const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
  if (btGjkEpaSolver2::Distance(sa, a.getWorldTransform(), sb, b.getWorldTransform(), guess,
                                result))
    return result.distance < sa->getMargin() + sb->getMargin();
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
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

bool shapesOverlap(const btCollisionObject& a, const btCollisionObject& b) {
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
  return coresWithinMargins(a, b);
}

}  // namespace platform
