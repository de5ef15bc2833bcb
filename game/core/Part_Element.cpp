/*
 * Finds a renderer and a collider in its object at creation and switches the two together.
 */
#include "game/core/Part_Element.hpp"

#include "game/core/RequiredParts.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace game {

void Part_Element::onCreate() {
  meshRenderer = gameObject().getComponentInChildren<platform::MeshRenderer>();
  meshCollider = gameObject().getComponentInChildren<platform::MeshCollider>();
  RequiredParts(*this, "Part_Element").Need(meshRenderer, "a MeshRenderer in it").AllPresent();
}

void Part_Element::SetActive(bool act) {
  // Without a renderer nothing is switched, not even a collider that was found; a missing collider
  // alone is tolerated.
  if (!meshRenderer) return;
  meshRenderer->setEnabled(act);
  if (meshCollider) meshCollider->setEnabled(act);
}

}  // namespace game
