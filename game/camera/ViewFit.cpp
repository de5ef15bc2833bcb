#include "game/camera/ViewFit.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace game {

namespace {
// A level with no pieces in view keeps the camera's own lens; none is drawn so wide that the
// fader in front of the camera stops covering the screen.
constexpr float kLeastZoom = 0.25f;
}  // namespace

ViewBox measureView(const platform::Scene& level, const platform::Camera& camera) {
  const platform::Mat4 toCamera = camera.worldToCameraMatrix();
  platform::Vec2 lo(INFINITY), hi(-INFINITY);
  for (const auto& root : level.roots())
    for (const auto* renderer : root->getComponentsInChildren<platform::MeshRenderer>()) {
      const auto& mesh = renderer->sharedMesh();
      if (!mesh || mesh->positions.empty()) continue;
      const platform::Vec3 a = mesh->boundsMin(), b = mesh->boundsMax();
      const platform::Mat4 m = toCamera * renderer->transform().localToWorldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        const platform::Vec3 p(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y,
                               corner & 4 ? b.z : a.z);
        const platform::Vec3 c(m * platform::Vec4(p, 1));
        if (c.z <= camera.nearClip) continue;
        lo = glm::min(lo, platform::Vec2(c) / c.z);
        hi = glm::max(hi, platform::Vec2(c) / c.z);
      }
    }
  if (lo.x > hi.x) return {};
  return {lo, hi};
}

Lens fitLens(const ViewBox& view, platform::Vec2 screen, float barHeight, float tanHalfVertical,
             float playerZoom) {
  const float span = std::max(view.hi.x - view.lo.x, view.hi.y - view.lo.y);
  if (span <= 0 || screen.x <= 0 || screen.y <= 0 || tanHalfVertical <= 0) return {};
  const float free = std::min(screen.x, std::max(1.f, screen.y - barHeight));
  const float pixelsPerTangent = screen.y / 2 / tanHalfVertical;
  const float fitted = std::max(kLeastZoom, kFirstViewFill * free / (span * pixelsPerTangent));
  Lens lens;
  lens.zoom = fitted * std::clamp(playerZoom, 1.f, kMostZoom);
  // The box's middle goes to the middle of the free area, in halves of the screen.
  const platform::Vec2 middle = (view.lo + view.hi) * 0.5f * lens.zoom / tanHalfVertical;
  lens.shift = {-middle.x * screen.y / screen.x, -barHeight / screen.y - middle.y};
  return lens;
}

}  // namespace game
