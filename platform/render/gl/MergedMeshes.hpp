#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/BitsKey.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshUpload.hpp"

namespace platform {

class MeshRenderer;

// Every drawn renderer's mesh in one set of GPU buffers, already in world space and with its
// material's colour multiplied in, so that a whole run of renderers is one draw call: per-draw
// work in the driver, not the vertex count, is what a level of small meshes costs. Only the
// renderers that moved, or whose mesh or material changed, are rewritten; a recolouring rewrites
// only the colour buffer. Where a face's borders lie (for edge lines) and whether it takes the
// contact shade are written only with a new mesh or a change of the material's, never for a move.
class MergedMeshes {
 public:
  struct Counts {
    int full = 0;        // renderers whose geometry was rewritten
    int colorsOnly = 0;  // renderers of which only the colours were rewritten
  };
  // Where a renderer's triangles lie in the index buffer.
  struct Range {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  MergedMeshes();
  MergedMeshes(const MergedMeshes&) = delete;
  MergedMeshes& operator=(const MergedMeshes&) = delete;
  ~MergedMeshes();

  // Brings the buffers up to date with the draw list, leaves their vertex array bound and returns
  // each item's range, in the items' order. Opaque items lie in drawing order, one after another.
  const std::vector<Range>& prepare(const std::vector<DrawItem>& items, Counts& counts);

 private:
  struct Slot {
    const MeshRenderer* renderer = nullptr;
    std::weak_ptr<Mesh> mesh;  // tells a freed mesh from a new one at the same address
    UploadedMesh uploaded;
    Mat4 model{0};
    Color tint{};
    bool mirrored = false;
    bool edgeLines = false;
    bool contactShade = false;
    std::size_t firstVertex = 0, firstIndex = 0;
  };
  // A span of elements to send to the GPU, grown by each rewrite.
  struct Dirty {
    std::size_t begin = SIZE_MAX, end = 0;
    void add(std::size_t first, std::size_t count);
  };

  bool layoutFits(const std::vector<DrawItem>& items);
  void layOut(const std::vector<DrawItem>& items);
  void update(Slot& slot, const DrawItem& item, Counts& counts);
  void writeGeometry(const Slot& slot, const Mesh& mesh);
  void writeColors(const Slot& slot, const Mesh& mesh);
  void writeIndices(const Slot& slot, const Mesh& mesh);
  void writeSurface(const Slot& slot, const Mesh& mesh);
  const std::vector<Vec4>& faceEdgesOf(const Mesh& mesh);
  void upload();

  unsigned vao_ = 0, geometryBuffer_ = 0, colorBuffer_ = 0, edgeBuffer_ = 0, contactBuffer_ = 0, indexBuffer_ = 0;
  struct GeometryVertex {
    Vec3 position;
    Vec3 normal;
  };
  std::vector<GeometryVertex> geometry_;
  std::vector<Color> colors_;
  std::vector<Vec4> edges_;
  std::vector<float> contacts_;  // 1 where the contact shade is drawn
  std::vector<std::uint32_t> indices_;
  Dirty geometryDirty_, colorsDirty_, edgesDirty_, contactsDirty_, indicesDirty_;
  bool reallocate_ = false;
  std::vector<Slot> slots_;
  std::unordered_map<const MeshRenderer*, std::size_t> slotOf_;
  // Face edges by the meshes' positions and indices: every renderer has a mesh of its own, but a
  // level's pieces share a few shapes, and working the edges out cost most of a new layout
  // (all of a level's renderers on the frame it loads).
  std::unordered_map<BitsKey, std::vector<Vec4>, BitsKeyHash> faceEdges_;
  std::vector<Range> ranges_;
};

}  // namespace platform
