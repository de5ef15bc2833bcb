#include "content/levels/LevelFraming.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "game/camera/StaticArcball.hpp"
#include "game/core/ElementColor.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace content {

namespace {
// Orbit points sampled evenly over the sphere; the widest view among them is within a hair of
// the widest of all.
constexpr int kViews = 400;
constexpr float kGoldenAngle = 2.39996323f;
// Orbit radii searched, and how closely.
constexpr float kNearest = 2, kFarthest = 60, kTolerance = 0.01f;

platform::Vec3 aimPoint(const platform::GameObject& root) {
  if (const auto* marker = root.getComponentInChildren<game::StaticArcball>())
    return marker->transform().position();
  const auto elements = root.getComponentsInChildren<game::ElementColor>();
  if (elements.empty()) return platform::Vec3(0);
  platform::Vec3 min(elements.front()->transform().position()), max(min);
  for (const game::ElementColor* element : elements) {
    min = glm::min(min, element->transform().position());
    max = glm::max(max, element->transform().position());
  }
  return (min + max) * 0.5f;
}

std::vector<platform::Vec3> worldVertices(const platform::GameObject& root) {
  std::vector<platform::Vec3> out;
  for (const auto* renderer : root.getComponentsInChildren<platform::MeshRenderer>()) {
    if (!renderer->sharedMesh()) continue;
    for (const platform::Vec3& p : renderer->sharedMesh()->positions)
      out.push_back(renderer->transform().transformPoint(p));
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

platform::Vec3 orbitPoint(int i) {
  const float y = 1 - 2 * (i + 0.5f) / kViews;
  const float ring = std::sqrt(1 - y * y);
  return {ring * std::cos(kGoldenAngle * i), y, ring * std::sin(kGoldenAngle * i)};
}

// The largest tangent of the angle between the line of sight and a piece, over the sampled
// views from an orbit of `radius`; infinite once a piece stands beside or behind the camera.
float widestReach(const std::vector<platform::Vec3>& vertices, const platform::Vec3& aim, float radius) {
  float widest = 0;
  for (int i = 0; i < kViews; ++i) {
    const platform::Vec3 eye = radius * orbitPoint(i);
    const platform::Vec3 forward = glm::normalize(aim - eye);
    for (const platform::Vec3& p : vertices) {
      const platform::Vec3 d = p - eye;
      const float depth = glm::dot(d, forward);
      if (depth <= 0) return INFINITY;
      widest = std::max(widest, glm::length(d - depth * forward) / depth);
    }
  }
  return widest;
}

// The larger of the sculpture's width and height in the first view (the orbit camera starts on
// the -z side, upright), in tangents of the view angle.
float firstViewSpan(const std::vector<platform::Vec3>& vertices, const platform::Vec3& aim, float radius) {
  const platform::Vec3 eye{0, 0, -radius};
  const platform::Vec3 forward = glm::normalize(aim - eye);
  const platform::Vec3 right = glm::normalize(glm::cross(platform::Vec3(0, 1, 0), forward));
  const platform::Vec3 up = glm::cross(forward, right);
  platform::Vec2 lo(INFINITY), hi(-INFINITY);
  for (const platform::Vec3& p : vertices) {
    const platform::Vec3 d = p - eye;
    const float depth = glm::dot(d, forward);
    if (depth <= 0) return INFINITY;
    const platform::Vec2 at(glm::dot(d, right) / depth, glm::dot(d, up) / depth);
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  return std::max(hi.x - lo.x, hi.y - lo.y);
}

// The nearest orbit radius at which `measure` (shrinking with distance) is at most `limit`.
template <class Measure>
float nearestRadius(float from, float limit, Measure measure) {
  float near = from, far = kFarthest;
  while (far - near > kTolerance) {
    const float mid = (near + far) / 2;
    (measure(mid) > limit ? near : far) = mid;
  }
  return far;
}
}  // namespace

float framingOrbitRadius(const platform::GameObject& root, float fieldOfView) {
  const platform::Vec3 aim = aimPoint(root);
  const std::vector<platform::Vec3> vertices = worldVertices(root);
  const float tanHalf = std::tan(glm::radians(fieldOfView) / 2);
  const float from = std::max(kNearest, glm::length(aim) * 1.01f);
  const float filled = nearestRadius(from, kFramedFill * 2 * tanHalf,
                                     [&](float r) { return firstViewSpan(vertices, aim, r); });
  const float clear = nearestRadius(from, kFramedReach * tanHalf,
                                    [&](float r) { return widestReach(vertices, aim, r); });
  // Hundredths keep the scene files readable; rounding up keeps the reach inside the bound.
  return std::ceil(std::max(filled, clear) * 100) / 100;
}

}  // namespace content
