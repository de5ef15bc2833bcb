#include "platform/render/DrawList.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {

namespace {

// Of the mesh's centre, along the camera's forward.
float depthOf(const Mat4& view, const DrawItem& item) {
  const Mesh& mesh = *item.renderer->sharedMesh();
  const Vec3 centre = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
  return (view * item.model * Vec4(centre, 1)).z;
}

// Farthest first; the hierarchy order breaks ties, so the order is the same whatever came before.
bool drawnBefore(const DrawItem& a, const DrawItem& b) {
  return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
}

std::vector<DrawItem>::iterator firstTransparent(std::vector<DrawItem>& items) {
  return std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.transparent; });
}

}  // namespace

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
  const auto transparentFrom = static_cast<std::ptrdiff_t>(items.size());
  for (MeshRenderer* r : renderers) {
    if (!r->isVisible() || !r->sharedMaterial()->transparent()) continue;
    // Blended by alpha 0 it leaves every pixel as it was: a faded-out full-screen fader costs a
    // software rasterizer as much as the level.
    if (r->sharedMaterial()->alpha() == 0) continue;
    DrawItem& item = items.emplace_back(DrawItem{r, r->gameObject().transform().localToWorldMatrix(), 0, true,
                                                 static_cast<int>(items.size())});
    item.depth = depthOf(view, item);
  }
  // A plain sort with the hierarchy order as the last key: a stable sort would take a buffer.
  std::sort(items.begin() + transparentFrom, items.end(), drawnBefore);
}

bool moveDrawList(const Camera& camera, std::uint64_t since, std::vector<DrawItem>& items) {
  for (DrawItem& item : items) {
    const Transform& t = item.renderer->gameObject().transform();
    if (t.worldChangedAt() > since) item.model = t.localToWorldMatrix();
  }
  const auto transparent = firstTransparent(items);
  if (transparent == items.end()) return false;
  // The camera may have moved too: every transparent depth is taken again.
  const Mat4 view = camera.worldToCameraMatrix();
  for (auto it = transparent; it != items.end(); ++it) it->depth = depthOf(view, *it);
  if (std::is_sorted(transparent, items.end(), drawnBefore)) return false;
  std::sort(transparent, items.end(), drawnBefore);
  return true;
}

}  // namespace platform
