#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A sphere around the collider's centre; the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  void fitShape(std::unique_ptr<btCollisionShape>& shape, const Vec3& absScale) const override;
  Bounds shapeBounds(const Vec3& origin, const Quat& rotation, const Vec3& absScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
