#include "game/core/Part_Element.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace game {

void Part_Element::onCreate() {
  meshRenderer = gameObject().getComponentInChildren<platform::MeshRenderer>();
  meshCollider = gameObject().getComponentInChildren<platform::MeshCollider>();
}

void Part_Element::SetActive(bool act) {
  meshRenderer->setEnabled(act);
  if (meshCollider) meshCollider->setEnabled(act);
}

}  // namespace game
