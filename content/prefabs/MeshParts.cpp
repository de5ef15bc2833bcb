/*
 * Merges primitives into one mesh by baking each piece's placement and colour into its vertices.
 * Callers start from an empty mesh and append to it; a bar is a box turned into line and passed
 * through the same append step.
 */
#include "content/prefabs/MeshParts.hpp"

#include <cmath>

#include "platform/render/Mesh.hpp"

namespace content {

void appendPiece(platform::Mesh& into, const platform::Mesh& piece, platform::Color32 color,
                 const platform::Vec3& offset, const platform::Quat& rotation) {
  // Taken before any vertex is added, since a piece's indices count from its own zero: with 24
  // vertices already there, index 2 becomes 26. The piece must be a different mesh from the
  // target, which grows during the loop.
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  for (std::size_t i = 0; i < piece.positions.size(); ++i) {
    into.positions.push_back(offset + rotation * piece.positions[i]);
    into.normals.push_back(rotation * piece.normals[i]);
    into.colors.push_back(color);
  }
  for (std::uint32_t index : piece.indices) into.indices.push_back(base + index);
}

void appendBar(platform::Mesh& into, const platform::Vec3& from, const platform::Vec3& to,
               float thickness, platform::Color32 color) {
  const platform::Vec3 along = to - from;
  const float length = glm::length(along);
  if (length <= platform::kNormalizeEpsilon) return;
  // A vertical bar needs another up than the world's.
  const bool vertical = std::abs(along.y) > length * 0.99f;
  const platform::Quat rotation =
      platform::lookRotation(along, vertical ? platform::kRight() : platform::kUp());
  appendPiece(into, *platform::Mesh::box({thickness, thickness, length + thickness}), color,
              (from + to) * 0.5f, rotation);
}

std::shared_ptr<platform::Mesh> emptyMesh() { return std::make_shared<platform::Mesh>(); }

}  // namespace content
