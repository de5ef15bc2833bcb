#pragma once
#include <memory>

#include "platform/physics/Bounds.hpp"
#include "platform/core/Component.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"

namespace platform {

// Draws a mesh with a material at its object's transform, while active and enabled.
// Shared mesh and material may be used by many renderers; `mesh()` and `material()` give this
// renderer a copy of its own (made once), so recolouring or fading one touches no other.
class MeshRenderer : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  // This renderer's own mesh; copies the shared one on the first call after it was set.
  const std::shared_ptr<Mesh>& mesh();

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material; copies the shared one on the first call after it was set.
  const std::shared_ptr<Material>& material();

  // World axis-aligned box around the mesh as placed now (zero-size at the object without a mesh).
  Bounds bounds() const;
  // Active and enabled, with a mesh and a material.
  bool isVisible() const;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> material_;
  bool ownMesh_ = false;
  bool ownMaterial_ = false;
};

}  // namespace platform
