/*
 * Adds a mesh renderer to a game object, hands it the shared mesh, and sets the shared material
 * that the object's own engine loads for the path.
 */
#include "content/prefabs/PieceMesh.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Materials.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace content {

void addMesh(platform::GameObject& object, std::shared_ptr<platform::Mesh> mesh,
             std::string_view materialPath) {
  auto& renderer = object.addComponent<platform::MeshRenderer>();
  renderer.setSharedMesh(std::move(mesh));
  renderer.setSharedMaterial(platform::Materials::of(object.engine()).load(materialPath));
}

}  // namespace content
