#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/Bounds.hpp"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class CollisionScene;
class PhysicsWorld;

// A shape on an object for ray, box and trigger queries. It joins the engine's PhysicsWorld at
// creation and leaves it when destroyed; it counts only while active and enabled. Its layer is
// its object's layer. The shape follows the object's world position, rotation and lossy scale.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape's centre in the object's local space (scaled with it).
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& c);
  int layer() const;

  // World axis-aligned box around the shape, where the object is now.
  Bounds bounds() const;

  void onCreate() final;

 protected:
  // Subclasses describe their shape: build it (`shape` is null) or refit it to the object's
  // absolute lossy scale, replacing it if need be. The collider owns it.
  virtual void fitShape(std::unique_ptr<btCollisionShape>& shape, const Vec3& absScale) const = 0;
  // World box of the shape placed at `origin` with `rotation` and absolute scale `absScale`.
  virtual Bounds shapeBounds(const Vec3& origin, const Quat& rotation,
                             const Vec3& absScale) const = 0;
  // Call after changing what fitShape() builds.
  void shapeChanged();

 private:
  friend class CollisionScene;
  // Where the shape sits in the world now.
  struct Pose {
    Vec3 origin;
    Quat rotation;
    Vec3 absScale;
  };
  Pose pose() const;

  CollisionScene* scene_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> body_;
  Vec3 center_{0};
  Vec3 shapeScale_{-1};  // the scale the shape was last fitted to
  std::uint64_t id_ = 0;  // unique in its collision scene, orders trigger reports
  std::uint64_t placedAt_ = 0;  // the engine's transform count when the shape was last placed
  std::uint64_t movedAt_ = 0;  // the collision scene's move count when it last moved or changed shape
  bool trigger_ = false;
  bool shapeDirty_ = true;
};

}  // namespace platform
