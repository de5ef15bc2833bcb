/*
 * Ties a component to the collision scene. Centre and shape changes only mark the scene dirty, and
 * its next sync() re-places the shape. A trigger change re-enters the broadphase at once.
 */
#include "platform/physics/Collider.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/CollisionScene.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

Collider::Collider() = default;

Collider::~Collider() {
  // A scene destroyed first nulls scene_, so this skips it.
  if (scene_) scene_->remove(*this);
}

void Collider::onCreate() {
  if (auto* world = engine().findSystem<PhysicsWorld>()) world->scene_->add(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  // Triggers and solid colliders sit in different broadphase groups.
  if (scene_) scene_->refilter(*this);
}

void Collider::setCenter(const Vec3& c) {
  center_ = c;
  // A new centre leaves the engine's transform count alone, so without this mark sync() could
  // return early.
  if (scene_) scene_->markDirty();
}

int Collider::layer() const { return gameObject().layer(); }

Bounds Collider::bounds() const {
  const Pose p = pose();
  return shapeBounds(p.origin, p.rotation, p.absScale);
}

void Collider::shapeChanged() {
  shapeDirty_ = true;
  if (scene_) scene_->markDirty();
}

Collider::Pose Collider::pose() const {
  const Transform& t = transform();
  return {t.transformPoint(center_), t.rotation(), glm::abs(t.lossyScale())};
}

}  // namespace platform
