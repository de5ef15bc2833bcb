#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/render/RenderContentChanges.hpp"

namespace platform {

// Triangles with per-vertex positions, normals and colours. A dynamic mesh has its colours
// rewritten often; the renderer re-uploads only what changed, told by the version counters.
class Mesh {
 public:
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color32> colors;
  std::vector<std::uint32_t> indices;
  bool dynamic = false;

  // Call after writing `colors` (cheap re-upload) or the geometry (full re-upload).
  void colorsChanged() {
    ++colorVersion_;
    noteMeshColorChange();
  }
  void geometryChanged() {
    ++geometryVersion_;
    noteRenderContentChange();
  }
  std::uint64_t colorVersion() const { return colorVersion_; }
  std::uint64_t geometryVersion() const { return geometryVersion_; }

  // Local-space axis-aligned box of the positions.
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  void setColor(Color32 c);

  // Named primitives, centred on the origin, white.
  static std::shared_ptr<Mesh> box(const Vec3& size = Vec3(1));
  // Along local z, from -length/2 to +length/2.
  static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float length = 1, int sides = 16);
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int rings = 8, int sectors = 16);
  // In the xy plane, facing -z (towards a camera that looks along +z).
  static std::shared_ptr<Mesh> quad(const Vec2& size = Vec2(1));

 private:
  std::uint64_t colorVersion_ = 0;
  std::uint64_t geometryVersion_ = 0;
};

}  // namespace platform
