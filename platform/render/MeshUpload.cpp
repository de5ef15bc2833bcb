/*
 * Judges how stale a mesh's GPU copy is by comparing versions and sizes with the record of its
 * last upload; geometry is tested first because Full covers colours too.
 */
#include "platform/render/MeshUpload.hpp"

namespace platform {

MeshUpload uploadNeeded(const UploadedMesh& gpu, const Mesh& mesh) {
  if (!gpu.uploaded || gpu.geometryVersion != mesh.geometryVersion() ||
      gpu.vertexCount != mesh.positions.size() || gpu.indexCount != mesh.indices.size())
    return MeshUpload::Full;
  if (gpu.colorVersion != mesh.colorVersion()) return MeshUpload::ColorsOnly;
  return MeshUpload::None;
}

UploadedMesh uploadedFrom(const Mesh& mesh) {
  return {true, mesh.geometryVersion(), mesh.colorVersion(), mesh.positions.size(),
          mesh.indices.size()};
}

}  // namespace platform
