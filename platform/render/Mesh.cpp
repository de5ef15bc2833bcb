/*
 * Builds the primitive meshes and measures bounds. The builders append positions and normals in
 * step, add indices that refer to them, and call finish() last, because it sizes the colours from
 * the final vertex count. Bounds are not stored: each call walks the positions again.
 */
#include "platform/render/Mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Takes the corners in winding order and splits the quad along a-c. The four vertices belong to
// this face alone, which keeps its normal flat. faceEdges() recognises quads by exactly this index
// pattern, so another split would lose their borders.
void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (const Vec3& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}
void finish(Mesh& m) { m.colors.assign(m.positions.size(), Color32{255, 255, 255, 255}); }
}  // namespace

Vec3 Mesh::boundsMin() const {
  // An empty mesh gives a zero box at the origin, as front() needs an element.
  if (positions.empty()) return Vec3(0);
  Vec3 lo = positions.front();
  for (const Vec3& p : positions) lo = glm::min(lo, p);
  return lo;
}

Vec3 Mesh::boundsMax() const {
  if (positions.empty()) return Vec3(0);
  Vec3 hi = positions.front();
  for (const Vec3& p : positions) hi = glm::max(hi, p);
  return hi;
}

void Mesh::setColor(Color32 c) {
  // Recolours the entries already there; it does not grow `colors` to match the positions.
  std::fill(colors.begin(), colors.end(), c);
  colorsChanged();
}

std::shared_ptr<Mesh> Mesh::box(const Vec3& size) {
  auto m = std::make_shared<Mesh>();
  const Vec3 h = size * 0.5f;
  // Each face wound clockwise seen from outside, as the left-handed world draws front faces.
  addQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});
  addQuad(*m, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});
  addQuad(*m, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});
  addQuad(*m, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});
  addQuad(*m, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});
  addQuad(*m, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
  finish(*m);
  return m;
}

std::shared_ptr<Mesh> Mesh::cylinder(float radius, float length, int sides) {
  auto m = std::make_shared<Mesh>();
  // Fewer than three sides would enclose no volume.
  sides = std::max(sides, 3);
  const float z0 = -length / 2, z1 = length / 2;
  auto at = [&](int i) {
    // The modulo brings the closing corner back to angle 0 exactly, so the last side meets the
    // first without a gap.
    const float a = 2.f * std::numbers::pi_v<float> * float(i % sides) / float(sides);
    return Vec2(std::cos(a), std::sin(a));
  };
  for (int i = 0; i < sides; ++i) {
    const Vec2 p = at(i), q = at(i + 1);
    // One normal per side, midway between its corners. At 16 sides neighbours turn by 22.5
    // degrees, below kSmoothTurnDegrees, so faceEdges() ignores the borders between them; at 8
    // sides the turn is 45 and they count.
    const Vec3 n = normalized(Vec3(p + q, 0));
    addQuad(*m, Vec3(q * radius, z0), Vec3(q * radius, z1), Vec3(p * radius, z1), Vec3(p * radius, z0), n);
  }
  // The caps get vertices of their own, because their normals differ from the sides' at the rim.
  for (const float z : {z0, z1}) {
    const Vec3 n(0, 0, z < 0 ? -1.f : 1.f);
    const auto centre = static_cast<std::uint32_t>(m->positions.size());
    m->positions.push_back({0, 0, z});
    m->normals.push_back(n);
    for (int i = 0; i < sides; ++i) {
      m->positions.push_back(Vec3(at(i) * radius, z));
      m->normals.push_back(n);
    }
    for (int i = 0; i < sides; ++i) {
      const auto a = centre + 1 + std::uint32_t(i), b = centre + 1 + std::uint32_t((i + 1) % sides);
      // The ends face opposite ways, so their winding is reversed to keep both clockwise from
      // outside.
      if (z < 0) {
        m->indices.insert(m->indices.end(), {centre, b, a});
      } else {
        m->indices.insert(m->indices.end(), {centre, a, b});
      }
    }
  }
  finish(*m);
  return m;
}

std::shared_ptr<Mesh> Mesh::sphere(float radius, int rings, int sectors) {
  auto m = std::make_shared<Mesh>();
  rings = std::max(rings, 2);
  sectors = std::max(sectors, 3);
  const float pi = std::numbers::pi_v<float>;
  for (int r = 0; r <= rings; ++r) {
    const float phi = pi * float(r) / float(rings);
    // Both loops include their end value, so the seam column is stored twice: 8 rings and 16
    // sectors make 9 * 17 = 153 vertices.
    for (int s = 0; s <= sectors; ++s) {
      const float theta = 2 * pi * float(s) / float(sectors);
      const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
    }
  }
  const auto row = std::uint32_t(sectors + 1);
  for (std::uint32_t r = 0; r < std::uint32_t(rings); ++r)
    for (std::uint32_t s = 0; s < std::uint32_t(sectors); ++s) {
      // b lies one ring below a. At the poles a ring shrinks to a point, so one of the two
      // triangles there has practically no area.
      const std::uint32_t a = r * row + s, b = a + row;
      m->indices.insert(m->indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
  finish(*m);
  return m;
}

std::shared_ptr<Mesh> Mesh::quad(const Vec2& size) {
  auto m = std::make_shared<Mesh>();
  const Vec2 h = size * 0.5f;
  addQuad(*m, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {0, 0, -1});
  finish(*m);
  return m;
}

}  // namespace platform
