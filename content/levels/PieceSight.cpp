/*
 * Answers what a ray meets first among the drawn meshes of a scene, and from that how much of a
 * button's cap an eye can see. The constructor takes a snapshot: world-to-local matrices and
 * bounds are copied, while objects and meshes are held by raw pointer, so the scene must outlive
 * this object and later moves go unnoticed. Both public queries go through nearest(), which tests
 * a piece's box before its triangles.
 */
#include "content/levels/PieceSight.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/MyButton.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace content {

namespace {
// The button's cap (ButtonPrefab): its radius, and a little above its top, so the cap itself
// never hides its own points.
constexpr float kCapRadius = 0.16f;
constexpr float kAboveCap = 0.09f;
constexpr float kParallel = 1e-9f;

// Where the ray enters the box, if it does before `limit`.
bool meetsBox(const platform::Vec3& origin, const platform::Vec3& direction,
              const platform::Vec3& low, const platform::Vec3& high, float limit) {
  // Starting at 0 drops boxes behind the origin, while an origin inside the box still passes.
  float enter = 0, leave = limit;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, and dividing would give infinities
    // or NaN; it can only hit if it already runs between them.
    if (std::abs(direction[axis]) < kParallel) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - origin[axis]) / direction[axis];
    float t1 = (high[axis] - origin[axis]) / direction[axis];
    // A negative direction meets the high face first: from 3 with direction -1, a box from 1 to 2
    // gives 2 and 1, swapped to 1 and 2.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// Möller and Trumbore's ray-triangle test; the ray's parameter at the hit, or a negative number.
float meetsTriangle(const platform::Vec3& origin, const platform::Vec3& direction,
                    const platform::Vec3& a, const platform::Vec3& b, const platform::Vec3& c) {
  const platform::Vec3 ab = b - a, ac = c - a;
  const platform::Vec3 p = glm::cross(direction, ac);
  const float det = glm::dot(ab, p);
  // Near zero the ray runs along the triangle's plane or the triangle has no area. Taking the
  // absolute value lets both windings count, so back faces block the view too.
  if (std::abs(det) < kParallel) return -1;
  const float inv = 1 / det;
  const platform::Vec3 s = origin - a;
  const float u = glm::dot(s, p) * inv;
  if (u < 0 || u > 1) return -1;
  const platform::Vec3 q = glm::cross(s, ab);
  const float v = glm::dot(direction, q) * inv;
  if (v < 0 || u + v > 1) return -1;
  // Also negative for a triangle behind the origin, so callers must check the sign.
  return glm::dot(ac, q) * inv;
}
}  // namespace

bool isUnder(const platform::GameObject& object, const platform::GameObject& root) {
  for (const platform::GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

PieceSight::PieceSight(const platform::Scene& level) {
  for (const auto& root : level.roots())
    for (const platform::MeshRenderer* renderer :
         root->getComponentsInChildren<platform::MeshRenderer>()) {
      if (!renderer->isVisible()) continue;
      const platform::Mesh* mesh = renderer->sharedMesh().get();
      drawn_.push_back({&renderer->gameObject(), mesh, renderer->transform().worldToLocalMatrix(),
                        mesh->boundsMin(), mesh->boundsMax()});
    }
}

const PieceSight::Drawn* PieceSight::nearest(const platform::Vec3& origin,
                                             const platform::Vec3& direction, float limit,
                                             const platform::GameObject* skip) const {
  const Drawn* found = nullptr;
  float best = limit;
  for (const Drawn& piece : drawn_) {
    if (skip && isUnder(*piece.object, *skip)) continue;
    // Affine: the ray's parameter is the same in the piece's own space.
    const platform::Vec3 o = platform::Vec3(piece.toLocal * platform::Vec4(origin, 1));
    // The 0 keeps translation out. The result must stay unnormalised, or hits in scaled pieces
    // could not be compared by t.
    const platform::Vec3 d = platform::Vec3(piece.toLocal * platform::Vec4(direction, 0));
    // Passing the best hit so far skips pieces whose box begins beyond it.
    if (!meetsBox(o, d, piece.low, piece.high, best)) continue;
    const auto& p = piece.mesh->positions;
    const auto& index = piece.mesh->indices;
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
      const float t = meetsTriangle(o, d, p[index[i]], p[index[i + 1]], p[index[i + 2]]);
      if (t > 0 && t < best) {
        best = t;
        found = &piece;
      }
    }
  }
  return found;
}

int PieceSight::facePointsSeen(const game::MyButton& button, const platform::Vec3& eye) const {
  const platform::Transform& face = button.transform();
  const platform::Vec3 normal = face.forward();
  int seen = 0;
  for (int k = 0; k < kFacePoints; ++k) {
    // Point 0 is the centre, 1 to 8 form ring 1 at half the cap's radius, 9 to 16 form ring 2 at
    // its rim; the 0.39 radians turn the outer points to about midway between the inner ones.
    const int ring = k == 0 ? 0 : (k - 1) / 8 + 1;
    const float angle =
        static_cast<float>(k - 1) * static_cast<float>(M_PI) / 4 + (ring == 2 ? 0.39f : 0);
    const float r = kCapRadius * static_cast<float>(ring) / 2;
    const platform::Vec3 point =
        face.transformPoint({r * std::cos(angle), r * std::sin(angle), kAboveCap});
    // An eye behind the cap's plane, or exactly in it, sees none of that point.
    if (glm::dot(eye - point, normal) <= 0) continue;
    // Stop short of the point: what lies exactly on it is the button's own.
    if (!nearest(eye, point - eye, 1 - 1e-4f, &button.gameObject())) ++seen;
  }
  return seen;
}

const platform::GameObject* PieceSight::firstDrawn(const platform::Vec3& origin,
                                                   const platform::Vec3& direction) const {
  const Drawn* hit = nearest(origin, direction, std::numeric_limits<float>::max(), nullptr);
  return hit ? hit->object : nullptr;
}

}  // namespace content
