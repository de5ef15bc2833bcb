/*
 * Builds an extender as a plain parent with two children, a drawn bar without a collider and a
 * meshless tip that carries the collider and the remover component.
 */
#include "content/prefabs/ExtenderPrefab.hpp"

#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/Layers.hpp"
#include "game/signals/ExtenderRemover.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr float kBarThickness = 0.08f;
}

platform::GameObject& buildExtender(platform::Scene& scene, platform::GameObject& parent,
                                    const platform::Vec3& from, const platform::Vec3& tip) {
  auto& piece = scene.createObject("Extender", &parent);
  auto& bar = scene.createObject("Bar", &piece);
  const platform::Vec3 span = glm::abs(tip - from);
  bar.transform().setLocalPosition((from + tip) * 0.5f);
  // The box is not rotated, so it is a thin bar only when the ends differ along one axis: a span
  // of (0.5, 0, 0) becomes 0.5 by 0.08 by 0.08.
  auto mesh = platform::Mesh::box(glm::max(span, platform::Vec3(kBarThickness)));
  mesh->setColor(PiecePalette::kExtender);
  addMesh(bar, std::move(mesh));

  auto& end = scene.createObject("Tip", &piece);
  end.transform().setLocalPosition(tip);
  end.addComponent<game::ExtenderRemover>();
  addBoxCollider(end, game::Layers::kExtenderTip);
  return piece;
}

}  // namespace content
