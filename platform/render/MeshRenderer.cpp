/*
 * Holds a renderer's mesh and material, each either shared or its own, and works out its world
 * bounds. mesh() and material() replace a shared one with a copy on first use, so later edits
 * reach this renderer alone; setting a shared one again clears that ownership.
 */
#include "platform/render/MeshRenderer.hpp"

#include "platform/core/GameObject.hpp"

namespace platform {

void MeshRenderer::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ownMesh_ = false;
  noteRenderContentChange();
}

const std::shared_ptr<Mesh>& MeshRenderer::mesh() {
  if (mesh_ && !ownMesh_) {
    // The copy keeps the version counters of the original, unlike a material's copy.
    mesh_ = std::make_shared<Mesh>(*mesh_);
    noteRenderContentChange();
  }
  ownMesh_ = mesh_ != nullptr;
  return mesh_;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownMaterial_ = false;
  noteRenderContentChange();
}

const std::shared_ptr<Material>& MeshRenderer::material() {
  if (material_ && !ownMaterial_) {
    material_ = material_->instantiate();
    noteRenderContentChange();
  }
  ownMaterial_ = material_ != nullptr;
  return material_;
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = gameObject().transform();
  // With nothing to measure, the bounds shrink to the object's position.
  if (!mesh_ || mesh_->positions.empty()) return {t.position(), Vec3(0)};
  const Mat4 m = t.localToWorldMatrix();
  const Vec3 lo = mesh_->boundsMin(), hi = mesh_->boundsMax();
  // World box of a transformed box: centre moves, extents through |M|.
  const Vec3 centre = Vec3(m * Vec4((lo + hi) * 0.5f, 1));
  const Vec3 half = (hi - lo) * 0.5f;
  Vec3 extents(0);
  // Absolute values stop opposite signs from cancelling: half sizes of 1 turned 45 degrees about z
  // give extents of about (1.41, 1.41, 1).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(m[axis])) * half[axis];
  return {centre, extents};
}

bool MeshRenderer::isVisible() const { return mesh_ && material_ && isActiveAndEnabled(); }

}  // namespace platform
