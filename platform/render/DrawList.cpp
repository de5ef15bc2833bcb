#include "platform/render/DrawList.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {

std::vector<DrawItem> collectDrawList(const Engine& engine, const Camera& camera) {
  const Mat4 view = camera.worldToCameraMatrix();
  std::vector<DrawItem> items;
  for (MeshRenderer* r : engine.findAll<MeshRenderer>()) {
    if (!r->isVisible()) continue;
    const Mat4 model = r->gameObject().transform().localToWorldMatrix();
    const bool transparent = r->sharedMaterial()->transparent();
    float depth = 0;
    if (transparent) {
      const Mesh& mesh = *r->sharedMesh();
      const Vec3 centre = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
      depth = (view * model * Vec4(centre, 1)).z;
    }
    items.push_back({r, model, depth, transparent});
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    return a.transparent && a.depth > b.depth;
  });
  return items;
}

}  // namespace platform
