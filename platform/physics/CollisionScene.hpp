#pragma once
// Bullet's collision world and the colliders in it; private to the physics folder.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

class Engine;

class Collider;

class CollisionScene {
 public:
  using ColliderPair = std::pair<Collider*, Collider*>;

  explicit CollisionScene(const Engine& engine);
  CollisionScene(const CollisionScene&) = delete;
  CollisionScene& operator=(const CollisionScene&) = delete;
  ~CollisionScene();

  void add(Collider& c);
  void remove(Collider& c);
  // Puts `c` back into the broadphase after its trigger flag changed.
  void refilter(Collider& c);
  // Colliders were added or reshaped: the next sync must visit them even if nothing moved.
  void markDirty() { dirty_ = true; }

  // Moves shapes to where their objects are now; cheap when nothing changed.
  void sync();

  // Fill `out` (cleared first); call sync() before.
  void raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                  std::vector<RayHit>& out);
  void overlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                  LayerMask mask, std::vector<Collider*>& out);
  // Pairs of counting colliders, at least one of them a trigger, whose shapes overlap now;
  // each pair ordered by collider id, on different objects.
  void overlappingTriggerPairs(std::vector<ColliderPair>& out);

  static std::uint64_t idOf(const Collider& c);

  // What the overlapping trigger pairs depend on: while it stays the same, so do they.
  struct PairsState {
    std::uint64_t moves, activity, structure;
    bool operator==(const PairsState&) const = default;
  };
  PairsState pairsState() const;
  // The broadphase's own step, which overlappingTriggerPairs() takes too. Bullet reshapes its
  // trees a little at each one, and box queries list what they find in the trees' order, so a
  // step whose pairs are known must still take it.
  void stepBroadphase() { world_.computeOverlappingPairs(); }

 private:
  void syncCollider(Collider& c);
  bool shapesOverlapNow(btBroadphasePair& pair, const Collider& a, const Collider& b);
  void insert(Collider& c);

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_{&dispatcher_, &broadphase_, &config_};
  btBoxShape probeShape_{btVector3(0.5f, 0.5f, 0.5f)};
  btCollisionObject probe_;
  std::uint64_t syncedEpoch_ = ~std::uint64_t{0};
  const Engine& engine_;
  std::uint64_t nextColliderId_ = 1;
  std::uint64_t moves_ = 0;  // counts every collider's moves, shape changes, arrivals and leavings
  bool dirty_ = false;
};

}  // namespace platform
