#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/render/Mesh.hpp"

namespace platform {

// What the GPU copy of a mesh was made from.
struct UploadedMesh {
  bool uploaded = false;
  std::uint64_t geometryVersion = 0;
  std::uint64_t colorVersion = 0;
  std::size_t vertexCount = 0;
  std::size_t indexCount = 0;
};

enum class MeshUpload { None, ColorsOnly, Full };

// Recolouring (the hit glow) rewrites only the colour buffer; new geometry rewrites everything.
MeshUpload uploadNeeded(const UploadedMesh& gpu, const Mesh& mesh);
// The record after doing `uploadNeeded`'s work.
UploadedMesh uploadedFrom(const Mesh& mesh);

}  // namespace platform
