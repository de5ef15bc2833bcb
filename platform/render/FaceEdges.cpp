#include "platform/render/FaceEdges.hpp"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/render/Mesh.hpp"

namespace platform {

namespace {
// Corners a b c d of a quad, by vertex index, and its normal.
struct Quad {
  std::array<std::uint32_t, 4> corners;
  Vec3 normal;
};

// A border's two ends, rounded so that borders of two quads meet however each was written.
using Key = std::array<long long, 6>;
Key keyOf(Vec3 p, Vec3 q) {
  const auto round = [](float x) { return std::llround(double(x) * 1e5); };
  if (std::tie(q.x, q.y, q.z) < std::tie(p.x, p.y, p.z)) std::swap(p, q);
  return {round(p.x), round(p.y), round(p.z), round(q.x), round(q.y), round(q.z)};
}

std::vector<Quad> quadsOf(const Mesh& mesh) {
  std::vector<int> uses(mesh.positions.size(), 0);
  for (std::uint32_t i : mesh.indices) ++uses[i];
  std::vector<Quad> quads;
  for (std::size_t i = 0; i + 5 < mesh.indices.size(); i += 3) {
    const std::uint32_t* t = &mesh.indices[i];
    const std::uint32_t a = t[0], b = t[1], c = t[2], d = t[5];
    if (t[3] != a || t[4] != c || d == a || d == b || d == c || a == b || b == c || a == c) continue;
    if (uses[a] != 2 || uses[c] != 2 || uses[b] != 1 || uses[d] != 1) continue;
    const Vec3 &pa = mesh.positions[a], &pb = mesh.positions[b], &pc = mesh.positions[c],
               &pd = mesh.positions[d];
    const Vec3 n = glm::cross(pb - pa, pd - pa);
    const float size = glm::length(n);
    // A parallelogram, so that the coordinates run straight across it.
    if (size <= kNormalizeEpsilon || glm::length(pa + pc - pb - pd) > 1e-4f * std::sqrt(size))
      continue;
    quads.push_back({{a, b, c, d}, n / size});
    i += 3;
  }
  return quads;
}
}  // namespace

std::vector<Vec4> faceEdges(const Mesh& mesh) {
  std::vector<Vec4> out(mesh.positions.size(), Vec4(kFar));
  const std::vector<Quad> quads = quadsOf(mesh);
  // Border k of a quad runs from corner k to corner k + 1: a-b is u = 0, b-c is v = 1,
  // c-d is u = 1, d-a is v = 0.
  std::multimap<Key, std::size_t> borders;
  for (std::size_t q = 0; q < quads.size(); ++q)
    for (int k = 0; k < 4; ++k)
      borders.emplace(keyOf(mesh.positions[quads[q].corners[k]],
                            mesh.positions[quads[q].corners[(k + 1) % 4]]),
                      q);
  const float smooth = std::cos(kSmoothTurnDegrees * std::numbers::pi_v<float> / 180.f);
  static constexpr std::array<Vec4, 4> kCorner{Vec4(0, 1, 0, 1), Vec4(0, 1, 1, 0),
                                               Vec4(1, 0, 1, 0), Vec4(1, 0, 0, 1)};
  static constexpr std::array<int, 4> kComponent{0, 3, 1, 2};  // which coordinate border k zeroes
  for (std::size_t q = 0; q < quads.size(); ++q) {
    const Quad& quad = quads[q];
    Vec4 far(0);
    for (int k = 0; k < 4; ++k) {
      const auto [first, last] = borders.equal_range(keyOf(
          mesh.positions[quad.corners[k]], mesh.positions[quad.corners[(k + 1) % 4]]));
      for (auto it = first; it != last; ++it)
        if (it->second != q && glm::dot(quads[it->second].normal, quad.normal) > smooth)
          far[kComponent[k]] = 1;
    }
    for (int k = 0; k < 4; ++k) out[quad.corners[k]] = glm::mix(kCorner[k], Vec4(kFar), far);
  }
  return out;
}

}  // namespace platform
