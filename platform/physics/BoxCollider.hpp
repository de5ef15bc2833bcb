#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A box of `size` (full edge lengths, local space) around the collider's centre.
class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);

 protected:
  void fitShape(std::unique_ptr<btCollisionShape>& shape, const Vec3& absScale) const override;
  Bounds shapeBounds(const Vec3& origin, const Quat& rotation, const Vec3& absScale) const override;

 private:
  Vec3 size_{1};
};

}  // namespace platform
