#pragma once
#include <cstdint>

#include "platform/core/Math.hpp"

namespace platform {

class GameObject;

// Position, rotation and scale of an object under its parent. World values walk the chain of
// parents, so they are never stale; the world matrix, rotation and scale are kept until this
// transform, one above it or its parent changes, so reading them costs no products unless that
// object's own chain moved.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);

  Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }

  Vec3 position() const;
  void setPosition(const Vec3& world);
  Quat rotation() const;
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }
  // Product of the scales down the chain, ignoring any shear.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward(); }
  Vec3 right() const { return rotation() * kRight(); }
  Vec3 up() const { return rotation() * kUp(); }

  Mat4 localMatrix() const;
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
  }

  // The engine's transform count just after the last change of this world placement (of this
  // transform, one above it, or its parent): whoever keeps a copy of the placement, taken when
  // the count was N, needs a new one only while this is above N.
  std::uint64_t worldChangedAt() const { return worldChangedAt_; }

  // Turns by `degrees` about `axis`, given in local space or in world space.
  void rotate(const Vec3& axis, float degrees, bool worldSpace = false);
  // Points forward at `target` with the given world up.
  void lookAt(const Vec3& target, const Vec3& worldUp = kUp());

 private:
  friend class GameObject;  // a new parent changes the world placement too
  void changed();
  // Marks the kept world values of this subtree out of date as of the transform count `at`.
  void worldChanged(std::uint64_t at);
  // Brings the kept world values up to date with the chain of parents.
  void refreshWorld() const;

  GameObject& owner_;
  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  std::uint64_t worldChangedAt_ = 0;
  // A stale transform's descendants are all stale too: refreshing one refreshes its parent first.
  mutable bool worldStale_ = true;
  mutable Mat4 world_{1};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1};
};

}  // namespace platform
