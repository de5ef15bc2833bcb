#include "platform/physics/CollisionScene.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ShapeOverlap.hpp"

namespace platform {

namespace {

// Broadphase groups: solid colliders only pair with triggers, so the pair cache holds nothing
// that could never report a contact.
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;

Collider& colliderOf(const btCollisionObject* o) {
  return *static_cast<Collider*>(o->getUserPointer());
}

bool counts(const Collider& c, LayerMask mask) {
  return (mask & layerBit(c.layer())) && c.isActiveAndEnabled();
}

bool counts(const btBroadphaseProxy* proxy, LayerMask mask) {
  return counts(colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
  LayerMask mask;
  btVector3 from, to;
  float length;
  std::vector<RayHit>& out;

  RayCollector(LayerMask m, const btVector3& f, const btVector3& t, float len,
               std::vector<RayHit>& o)
      : mask(m), from(f), to(t), length(len), out(o) {
    // The default sub-simplex cast stops a few tenths of a millimetre short of hull faces.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override { return counts(proxy, mask); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
    const float f = r.m_hitFraction;
    out.push_back({&colliderOf(r.m_collisionObject), fromBullet(from.lerp(to, f)), f * length});
    // Leave the closest fraction at 1 so every object along the ray is still tested.
    return m_closestHitFraction;
  }
};

// Colliders on a mask whose broadphase boxes meet a query box.
struct BoxCandidates : btBroadphaseAabbCallback {
  LayerMask mask;
  std::vector<Collider*>& out;

  BoxCandidates(LayerMask m, std::vector<Collider*>& o) : mask(m), out(o) {}

  bool process(const btBroadphaseProxy* proxy) override {
    if (counts(proxy, mask))
      out.push_back(&colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    return true;
  }
};

}  // namespace

std::uint64_t CollisionScene::idOf(const Collider& c) { return c.id_; }

CollisionScene::CollisionScene(const Engine& engine) : engine_(engine) {
  probeShape_.setMargin(kCollisionMargin);
  probe_.setCollisionShape(&probeShape_);
}

CollisionScene::~CollisionScene() {
  // Colliders outliving the world (never in practice: scenes go first) must not call back.
  btCollisionObjectArray& objects = world_.getCollisionObjectArray();
  while (objects.size() > 0) {
    Collider& c = colliderOf(objects[objects.size() - 1]);
    world_.removeCollisionObject(c.body_.get());
    c.scene_ = nullptr;
  }
}

void CollisionScene::add(Collider& c) {
  c.scene_ = this;
  c.id_ = nextColliderId_++;
  c.body_ = std::make_unique<btCollisionObject>();
  c.body_->setUserPointer(&c);
  c.shapeDirty_ = true;
  syncCollider(c);
  insert(c);
}

void CollisionScene::insert(Collider& c) {
  if (c.isTrigger())
    world_.addCollisionObject(c.body_.get(), kTriggerGroup, kTriggerGroup | kSolidGroup);
  else
    world_.addCollisionObject(c.body_.get(), kSolidGroup, kTriggerGroup);
}

void CollisionScene::remove(Collider& c) {
  world_.removeCollisionObject(c.body_.get());
  c.scene_ = nullptr;
  ++moves_;
}

void CollisionScene::refilter(Collider& c) {
  world_.removeCollisionObject(c.body_.get());
  insert(c);
  ++moves_;
}

CollisionScene::PairsState CollisionScene::pairsState() const {
  return {moves_, engine_.activityChanges(), engine_.structureChanges()};
}

void CollisionScene::sync() {
  const std::uint64_t epoch = engine_.transformChanges();
  if (epoch == syncedEpoch_ && !dirty_) return;
  syncedEpoch_ = epoch;
  const bool all = std::exchange(dirty_, false);
  btCollisionObjectArray& objects = world_.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    Collider& c = colliderOf(objects[i]);
    // A collider whose object has not moved since it was last placed is where it was.
    if (all || c.transform().worldChangedAt() > c.placedAt_) syncCollider(c);
  }
}

void CollisionScene::syncCollider(Collider& c) {
  c.placedAt_ = engine_.transformChanges();
  const Collider::Pose pose = c.pose();
  bool moved = false;
  if (c.shapeDirty_ || pose.absScale != c.shapeScale_) {
    if (c.shapeDirty_) c.shape_.reset();
    c.fitShape(c.shape_, pose.absScale);
    c.body_->setCollisionShape(c.shape_.get());
    c.shapeDirty_ = false;
    c.shapeScale_ = pose.absScale;
    moved = true;
  }
  const btTransform t(toBullet(pose.rotation), toBullet(pose.origin));
  if (moved || !(t == c.body_->getWorldTransform())) {
    c.movedAt_ = ++moves_;
    c.body_->setWorldTransform(t);
    // Only objects in the world have a broadphase entry; add() sets the first box itself.
    if (btBroadphaseProxy* proxy = c.body_->getBroadphaseHandle()) {
      btVector3 min, max;
      c.shape_->getAabb(t, min, max);
      broadphase_.setAabb(proxy, min, max, &dispatcher_);
    }
  }
}

void CollisionScene::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                LayerMask mask, std::vector<RayHit>& out) {
  out.clear();
  const Vec3 dir = normalized(direction);
  if (dir == Vec3(0) || !(maxDistance > 0)) return;
  // An endless ray only needs to reach past everything in the world; a finite end keeps
  // Bullet's fractions precise.
  btVector3 worldMin, worldMax;
  broadphase_.getBroadphaseAabb(worldMin, worldMax);
  const float reach = glm::length(origin - fromBullet((worldMin + worldMax) * 0.5f)) +
                      glm::length(fromBullet(worldMax - worldMin)) * 0.5f + 1.f;
  const float length = std::min(maxDistance, reach);
  const btVector3 from = toBullet(origin), to = toBullet(origin + dir * length);
  RayCollector collector(mask, from, to, length, out);
  world_.rayTest(from, to, collector);
  std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance
                                    : idOf(*a.collider) < idOf(*b.collider);
  });
}

void CollisionScene::overlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                                LayerMask mask, std::vector<Collider*>& out) {
  out.clear();
  const Vec3 inner = glm::max(glm::abs(halfExtents) - kCollisionMargin, Vec3(0));
  probeShape_.setImplicitShapeDimensions(toBullet(inner));
  probe_.setWorldTransform(btTransform(toBullet(rotation), toBullet(centre)));
  btVector3 min, max;
  probeShape_.getAabb(probe_.getWorldTransform(), min, max);
  BoxCandidates candidates(mask, out);
  broadphase_.aabbTest(min, max, candidates);
  std::erase_if(out, [&](const Collider* c) { return !shapesOverlap(world_, probe_, *c->body_); });
}

// The narrow test is most of a step's cost, and at rest nothing moves: a pair's answer is kept in
// its broadphase entry (which lives while the boxes overlap) until either side moves again.
bool CollisionScene::shapesOverlapNow(btBroadphasePair& pair, const Collider& a, const Collider& b) {
  const auto kept = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
  const std::uint64_t testedAt = kept >> 1;
  if (testedAt != 0 && a.movedAt_ <= testedAt && b.movedAt_ <= testedAt) return (kept & 1) != 0;
  // Pairs outlive their boxes' overlap until the broadphase's slow clean-up finds them; boxes
  // (just refitted round the shapes and their margins) that are apart hold no overlap.
  const btBroadphaseProxy& pa = *pair.m_pProxy0;
  const btBroadphaseProxy& pb = *pair.m_pProxy1;
  const bool overlap = TestAabbAgainstAabb2(pa.m_aabbMin, pa.m_aabbMax, pb.m_aabbMin, pb.m_aabbMax) &&
                       shapesOverlap(world_, *a.body_, *b.body_);
  pair.m_internalInfo1 = reinterpret_cast<void*>(std::uintptr_t(moves_ << 1) | std::uintptr_t(overlap));
  return overlap;
}

void CollisionScene::overlappingTriggerPairs(std::vector<ColliderPair>& out) {
  out.clear();
  stepBroadphase();
  btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* oa = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    Collider* a = &colliderOf(oa);
    Collider* b = &colliderOf(ob);
    if (&a->gameObject() == &b->gameObject()) continue;
    if (!counts(*a, kAllLayers) || !counts(*b, kAllLayers)) continue;
    if (!shapesOverlapNow(pairs[i], *a, *b)) continue;
    if (a->id_ > b->id_) std::swap(a, b);
    out.emplace_back(a, b);
  }
  std::sort(out.begin(), out.end(), [](const ColliderPair& x, const ColliderPair& y) {
    return std::pair(x.first->id_, x.second->id_) < std::pair(y.first->id_, y.second->id_);
  });
}

}  // namespace platform
