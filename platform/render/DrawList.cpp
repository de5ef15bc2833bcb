#include "platform/render/DrawList.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {

void collectDrawList(const Engine& engine, const Camera& camera, std::vector<DrawItem>& items) {
  const std::vector<MeshRenderer*>& renderers = engine.all<MeshRenderer>();
  items.clear();
  // Opaque ones first, already in hierarchy order: only the transparent ones need sorting.
  bool anyTransparent = false;
  for (MeshRenderer* r : renderers) {
    if (!r->isVisible()) continue;
    if (r->sharedMaterial()->transparent()) {
      anyTransparent = true;
      continue;
    }
    items.push_back({r, r->gameObject().transform().localToWorldMatrix(), 0, false, static_cast<int>(items.size())});
  }
  if (!anyTransparent) return;
  const Mat4 view = camera.worldToCameraMatrix();
  const auto firstTransparent = static_cast<std::ptrdiff_t>(items.size());
  for (MeshRenderer* r : renderers) {
    if (!r->isVisible() || !r->sharedMaterial()->transparent()) continue;
    // Blended by alpha 0 it leaves every pixel as it was: a faded-out full-screen fader costs a
    // software rasterizer as much as the level.
    if (r->sharedMaterial()->alpha() == 0) continue;
    const Mat4 model = r->gameObject().transform().localToWorldMatrix();
    const Mesh& mesh = *r->sharedMesh();
    const Vec3 centre = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
    const float depth = (view * model * Vec4(centre, 1)).z;
    items.push_back({r, model, depth, true, static_cast<int>(items.size())});
  }
  // A plain sort with the hierarchy order as the last key: a stable sort would take a buffer.
  std::sort(items.begin() + firstTransparent, items.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
}

}  // namespace platform
