/*
 * Stores placement relative to the parent and derives world values from it on demand. A local
 * setter that changes something marks the whole subtree stale and stamps it with the engine's
 * transform count; the next read of a world matrix, rotation or scale rebuilds it from the
 * parent's. World setters convert into the parent's space and go through the local setters, so
 * they mark and stamp in the same way.
 */
#include "platform/core/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

// The engine counts changes, so that physics and drawing can skip work when nothing has moved,
// and each transform below tells when it moved, so that they can skip what has not.
void Transform::changed() {
  Engine& engine = owner_.engine();
  // Counted before the stamp is taken, so the stamp is above the count held by anyone who copied
  // the placement earlier.
  engine.noteTransformChange();
  worldChanged(engine.transformChanges());
}

// Children that are already stale are still visited: their stamp must move to `at`, or holders of
// a copy would miss this change.
void Transform::worldChanged(std::uint64_t at) {
  worldChangedAt_ = at;
  worldStale_ = true;
  for (const auto& child : owner_.children()) child->transform().worldChanged(at);
}

// Setting the value a transform already has changes nothing: drawing and physics may skip it.
void Transform::setLocalPosition(const Vec3& p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  changed();
}
void Transform::setLocalRotation(const Quat& q) {
  // Normalised before the comparison, so a scaled multiple of the current rotation is normally no
  // change. q and -q turn alike but compare as different.
  const Quat n = glm::normalize(q);
  if (n == localRotation_) return;
  localRotation_ = n;
  changed();
}
void Transform::setLocalScale(const Vec3& s) {
  if (s == localScale_) return;
  localScale_ = s;
  changed();
}

// Scales first, then rotates, then moves: with scale 2, a quarter turn about z and position (5, 0,
// 0), the point (1, 0, 0) goes through (2, 0, 0) and (0, 2, 0) to (5, 2, 0).
Mat4 Transform::localMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

void Transform::refreshWorld() const {
  if (!worldStale_) return;
  if (const Transform* p = parent()) {
    // The parent's getters refresh the parent first, so this climbs until it meets an ancestor
    // that is up to date, or the root.
    world_ = p->localToWorldMatrix() * localMatrix();
    worldRotation_ = p->rotation() * localRotation_;
    worldScale_ = p->lossyScale() * localScale_;
  } else {
    world_ = localMatrix();
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

Mat4 Transform::localToWorldMatrix() const {
  refreshWorld();
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
  const Transform* p = parent();
  setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  refreshWorld();
  return worldRotation_;
}

void Transform::setRotation(const Quat& world) {
  const Transform* p = parent();
  // World rotation is parent * local, so local is inverse(parent) * world.
  setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
  refreshWorld();
  return worldScale_;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::rotate(const Vec3& axis, float degrees, bool worldSpace) {
  const Quat turn = angleAxis(degrees, axis);
  if (worldSpace) {
    // A turn about a world axis multiplies on the left, one about a local axis on the right.
    setRotation(turn * rotation());
  } else {
    setLocalRotation(localRotation_ * turn);
  }
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // A zero result leaves no direction to face, so the rotation is kept.
  if (normalized(dir) == Vec3(0)) return;
  setRotation(lookRotation(dir, worldUp));
}

}  // namespace platform
