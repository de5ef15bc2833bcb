/*
 * Answers ray and box queries and steps trigger contacts over one collision scene. Each entry
 * point syncs first, because the scene tests shapes where they were last placed. Results gather in
 * member buffers that the next query overwrites, so callers get copies.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/physics/CollisionScene.hpp"
#include "platform/physics/TriggerContacts.hpp"

namespace platform {

PhysicsWorld::PhysicsWorld(const Engine& engine)
    : scene_(std::make_unique<CollisionScene>(engine)), triggers_(std::make_unique<TriggerContacts>()) {}

PhysicsWorld::~PhysicsWorld() = default;

std::vector<RayHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                             float maxDistance, LayerMask mask) {
  scene_->sync();
  scene_->raycastAll(origin, direction, maxDistance, mask, rayHits_);
  return rayHits_;
}

std::optional<RayHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, LayerMask mask) {
  scene_->sync();
  scene_->raycastAll(origin, direction, maxDistance, mask, rayHits_);
  if (rayHits_.empty()) return std::nullopt;
  // Hits come sorted by distance, then by collider id, so the front is the nearest and ties
  // resolve the same way each time.
  return rayHits_.front();
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& centre, const Vec3& halfExtents,
                                                const Quat& rotation, LayerMask mask) {
  scene_->sync();
  scene_->overlapBox(centre, halfExtents, rotation, mask, overlaps_);
  return overlaps_;
}

void PhysicsWorld::physicsStep(float /*step*/) {
  scene_->sync();
  triggers_->update(*scene_);
}

}  // namespace platform
