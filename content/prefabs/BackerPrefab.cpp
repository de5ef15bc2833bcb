#include "content/prefabs/BackerPrefab.hpp"

#include <string>

#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "game/signals/Backer.hpp"
#include "game/signals/BackerTransmitter.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
const platform::Vec3 kPlateSize{0.3f, 0.3f, 0.05f};
}

void addBackerPieces(platform::Scene& scene, platform::GameObject& plate,
                     const std::vector<platform::Vec3>& contactPoints) {
  auto& look = scene.createObject("Plate", &plate);
  addMesh(look, platform::Mesh::box(kPlateSize));
  for (std::size_t i = 0; i < contactPoints.size(); ++i) {
    auto& point = scene.createObject("BackerTransmitter " + std::to_string(i), &plate);
    point.transform().setLocalPosition(contactPoints[i]);
    point.addComponent<game::BackerTransmitter>();
    addBoxCollider(point, kBackerContactLayer);
  }
}

platform::GameObject& buildBacker(platform::Scene& scene, platform::GameObject* parent,
                                  const platform::Vec3& position, std::vector<std::int32_t> numbers,
                                  const std::vector<platform::Vec3>& contactPoints) {
  auto& plate = scene.createObject("Backer", parent);
  plate.transform().setLocalPosition(position);
  plate.addComponent<game::Backer>().numbers = std::move(numbers);
  addBackerPieces(scene, plate, contactPoints);
  return plate;
}

}  // namespace content
