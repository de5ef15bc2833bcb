#include "platform/render/DrawList.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {

void collectDrawList(const Engine& engine, const Camera& camera, std::vector<DrawItem>& items) {
  const Mat4 view = camera.worldToCameraMatrix();
  items.clear();
  for (MeshRenderer* r : engine.all<MeshRenderer>()) {
    if (!r->isVisible()) continue;
    const Mat4 model = r->gameObject().transform().localToWorldMatrix();
    const bool transparent = r->sharedMaterial()->transparent();
    float depth = 0;
    if (transparent) {
      const Mesh& mesh = *r->sharedMesh();
      const Vec3 centre = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
      depth = (view * model * Vec4(centre, 1)).z;
    }
    items.push_back({r, model, depth, transparent, static_cast<int>(items.size())});
  }
  // A plain sort with the hierarchy order as the last key: a stable sort would take a buffer.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent && a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
}

}  // namespace platform
