#include "content/prefabs/BackerPrefab.hpp"

#include <string>

#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/MeshParts.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/Layers.hpp"
#include "game/signals/Backer.hpp"
#include "game/signals/BackerTransmitter.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr float kHubEdge = 0.36f;
constexpr float kPadEdge = 0.2f;
constexpr float kArmThickness = 0.1f;

// Whether `offset` runs along one grid line: arms only follow those, so none cuts across the
// sculpture.
bool alongOneAxis(const platform::Vec3& offset) {
  const platform::Vec3 size = glm::abs(offset);
  const int axes = (size.x > 0.01f) + (size.y > 0.01f) + (size.z > 0.01f);
  return axes == 1;
}

// A sand block at the plate's origin, and a pad on each contact point beyond it, joined to the
// block by an arm where a straight one fits: a plate shared by several hooks shows whom it joins.
std::shared_ptr<platform::Mesh> plateMesh(float hubEdge, const std::vector<platform::Vec3>& contactPoints) {
  auto mesh = emptyMesh();
  if (hubEdge > 0) {
    appendPiece(*mesh, *platform::Mesh::box({hubEdge, hubEdge, 0.1f}), PiecePalette::kBacker);
    appendPiece(*mesh, *platform::Mesh::box({hubEdge * 0.6f, hubEdge * 0.6f, 0.12f}),
                PiecePalette::kBackerRim);
  }
  for (const platform::Vec3& point : contactPoints) {
    if (glm::length(point) <= kPadEdge) continue;
    if (alongOneAxis(point)) appendBar(*mesh, {}, point, kArmThickness, PiecePalette::kBacker);
    appendPiece(*mesh, *platform::Mesh::box(platform::Vec3(kPadEdge)), PiecePalette::kBackerRim, point);
  }
  return mesh;
}
}  // namespace

void addBackerPieces(platform::Scene& scene, platform::GameObject& plate,
                     const std::vector<platform::Vec3>& contactPoints, float hubEdge) {
  auto& look = scene.createObject("Plate", &plate);
  addMesh(look, plateMesh(hubEdge, contactPoints));
  for (std::size_t i = 0; i < contactPoints.size(); ++i) {
    auto& point = scene.createObject("BackerTransmitter " + std::to_string(i), &plate);
    point.transform().setLocalPosition(contactPoints[i]);
    point.addComponent<game::BackerTransmitter>();
    addBoxCollider(point, game::Layers::kBackerContact);
  }
}

platform::GameObject& buildBacker(platform::Scene& scene, platform::GameObject* parent,
                                  const platform::Vec3& position, std::vector<std::int32_t> numbers,
                                  const std::vector<platform::Vec3>& contactPoints) {
  auto& plate = scene.createObject("Backer", parent);
  plate.transform().setLocalPosition(position);
  plate.addComponent<game::Backer>().numbers = std::move(numbers);
  addBackerPieces(scene, plate, contactPoints, kHubEdge);
  return plate;
}

}  // namespace content
