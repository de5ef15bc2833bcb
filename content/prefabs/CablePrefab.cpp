/*
 * Lays a cable as a chain of straight runs: walking the contact points in order, it makes an
 * object with a transmitter and a collider at each one and, from the second on, a bar back to the
 * previous point. The bars get no collider, so contact happens at the points and not along the
 * length between them.
 */
#include "content/prefabs/CablePrefab.hpp"

#include <cmath>
#include <string>

#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/Layers.hpp"
#include "game/signals/Cable.hpp"
#include "game/signals/Transmitter.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr float kCableThickness = 0.07f;

void addStretch(platform::Scene& scene, platform::GameObject& cable, const platform::Vec3& from,
                const platform::Vec3& to, int index) {
  const platform::Vec3 along = to - from;
  const float length = glm::length(along);
  // Coinciding points give no direction to turn a bar to, so the pair gets none, though both
  // points keep their transmitters.
  if (length <= platform::kNormalizeEpsilon) return;
  auto& stretch = scene.createObject("Stretch " + std::to_string(index), &cable);
  stretch.transform().setLocalPosition((from + to) * 0.5f);
  // A vertical stretch needs another up than the world's.
  const bool vertical = std::abs(along.y) > length * 0.99f;
  // The box is long in local Z, which this rotation lays along the stretch: for a 0.5 step along X
  // it is 0.57 long, centred halfway.
  stretch.transform().setLocalRotation(
      platform::lookRotation(along, vertical ? platform::kRight() : platform::kUp()));
  // Each stretch reaches half a thickness past its points, so the corners close cleanly.
  auto mesh = platform::Mesh::box({kCableThickness, kCableThickness, length + kCableThickness});
  mesh->setColor(PiecePalette::kCable);
  addMesh(stretch, std::move(mesh));
}
}  // namespace

platform::GameObject& buildCable(platform::Scene& scene, platform::GameObject* parent,
                                 const std::vector<platform::Vec3>& contactPoints) {
  auto& cable = scene.createObject("Cable", parent);
  cable.addComponent<game::Cable>();
  for (std::size_t i = 0; i < contactPoints.size(); ++i) {
    auto& point = scene.createObject("Transmitter " + std::to_string(i), &cable);
    point.transform().setLocalPosition(contactPoints[i]);
    point.addComponent<game::Transmitter>();
    addBoxCollider(point, game::Layers::kContact);
    if (i > 0) addStretch(scene, cable, contactPoints[i - 1], contactPoints[i], static_cast<int>(i));
  }
  return cable;
}

}  // namespace content
