#pragma once
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.hpp"
#include "platform/render/MeshUpload.hpp"

namespace platform {

// The GPU copies of meshes: positions and normals in one buffer, colours in another so that a
// recolouring rewrites only them. Entries of meshes that no longer exist are freed by `dropUnused`.
class MeshBuffers {
 public:
  struct Gpu {
    unsigned vao = 0, geometry = 0, colors = 0, indices = 0;
    UploadedMesh state;
    std::weak_ptr<Mesh> owner;  // tells a freed mesh from a new one at the same address
  };
  struct Counts {
    int full = 0;
    int colorsOnly = 0;
  };

  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();

  // Brings the GPU copy up to date and leaves its vertex array bound.
  const Gpu& prepare(const std::shared_ptr<Mesh>& mesh, Counts& counts);
  void dropUnused();

 private:
  static void release(Gpu& gpu);
  std::unordered_map<const Mesh*, Gpu> meshes_;
};

}  // namespace platform
