#include "platform/physics/MeshCollider.hpp"

#include <algorithm>
#include <tuple>

#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/BulletMath.hpp"
#include "platform/physics/HullCache.hpp"
#include "platform/render/Mesh.hpp"

namespace platform {

void MeshCollider::setMesh(const Mesh& mesh) { setPoints(mesh.positions); }

void MeshCollider::setPoints(std::vector<Vec3> points) {
  // Meshes repeat corners once per face; the hull needs each only once.
  const auto less = [](const Vec3& a, const Vec3& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  };
  std::sort(points.begin(), points.end(), less);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  points_ = std::move(points);
  shapeChanged();
}

void MeshCollider::fitShape(std::unique_ptr<btCollisionShape>& shape,
                            const Vec3& absScale) const {
  // The hull is rebuilt at the object's scale and shrunk by the margin that Bullet then adds
  // around it, so that its faces stay exactly where the mesh has them.
  const std::vector<Vec3> corners = HullCache::shared().hull(points_, absScale, [&] {
    std::vector<Vec3> scaled(points_.size());
    std::transform(points_.begin(), points_.end(), scaled.begin(),
                   [&](const Vec3& p) { return p * absScale; });
    btConvexHullComputer computer;
    if (scaled.empty() || computer.compute(&scaled[0].x, sizeof(Vec3), int(scaled.size()),
                                           kCollisionMargin, 0.5f) < 0 ||
        computer.vertices.size() == 0)
      return scaled;  // a flat or collapsed mesh has no hull to shrink: its points as they are
    std::vector<Vec3> shrunk;
    for (int i = 0; i < computer.vertices.size(); ++i) shrunk.push_back(fromBullet(computer.vertices[i]));
    return shrunk;
  });
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& p : corners) hull->addPoint(toBullet(p), false);
  hull->recalcLocalAabb();
  hull->setMargin(kCollisionMargin);
  shape = std::move(hull);
}

Bounds MeshCollider::shapeBounds(const Vec3& origin, const Quat& rotation,
                                 const Vec3& absScale) const {
  if (points_.empty()) return {origin, Vec3(0)};
  Bounds b{origin + rotation * (points_.front() * absScale), Vec3(0)};
  for (const Vec3& p : points_) b.encapsulate(origin + rotation * (p * absScale));
  return b;
}

}  // namespace platform
