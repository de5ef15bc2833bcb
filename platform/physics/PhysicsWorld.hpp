#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/LayerMask.hpp"

namespace platform {

class Collider;
class CollisionScene;
class TriggerContacts;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  float distance = 0;
};

// The engine's collision world (Bullet, collision only). Colliders join it by themselves.
// Queries see colliders where their objects are now; colliders that are disabled or on inactive
// or destroyed objects are invisible. Collider pointers returned are valid until the end of the frame.
// At each physics step it reports "trigger contact begins" to both objects of every new pair of
// overlapping colliders of which at least one is a trigger.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(const Engine& engine);
  ~PhysicsWorld() override;

  // Every hit along the ray, nearest first, triggers included. `direction` need not be unit.
  [[nodiscard]] std::vector<RayHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                 float maxDistance = kInfinity,
                                 LayerMask mask = kDefaultRaycastLayers);
  // The nearest hit, if any.
  [[nodiscard]] std::optional<RayHit> raycast(const Vec3& origin, const Vec3& direction,
                                float maxDistance = kInfinity,
                                LayerMask mask = kDefaultRaycastLayers);
  // Every collider whose shape overlaps the box (a touch within 0.001 does not count).
  [[nodiscard]] std::vector<Collider*> overlapBox(const Vec3& centre, const Vec3& halfExtents,
                                    const Quat& rotation = Quat(1, 0, 0, 0),
                                    LayerMask mask = kAllLayers);

  void physicsStep(float step) override;

 private:
  friend Collider;  // joins and leaves through scene_
  std::unique_ptr<CollisionScene> scene_;
  std::unique_ptr<TriggerContacts> triggers_;
  // Scratch buffers kept between queries; results are copied out because queries nest.
  std::vector<RayHit> rayHits_;
  std::vector<Collider*> overlaps_;
};

}  // namespace platform
