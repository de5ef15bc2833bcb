#pragma once
#include <vector>

#include "platform/physics/Collider.hpp"

namespace platform {

class Mesh;

// The convex hull of a mesh's vertex positions (or of a list of points), in local space.
class MeshCollider : public Collider {
 public:
  // Reads the positions now; later edits of the mesh need another call.
  void setMesh(const Mesh& mesh);
  void setPoints(std::vector<Vec3> points);
  const std::vector<Vec3>& points() const { return points_; }

 protected:
  void fitShape(std::unique_ptr<btCollisionShape>& shape, const Vec3& absScale) const override;
  Bounds shapeBounds(const Vec3& origin, const Quat& rotation, const Vec3& absScale) const override;

 private:
  std::vector<Vec3> points_;
};

}  // namespace platform
