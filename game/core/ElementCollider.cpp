/*
 * Filters one element's trigger contacts down to those with a different hook and passes them to
 * its own hook.
 */
#include "game/core/ElementCollider.hpp"

#include "game/core/Hook.hpp"
#include "game/core/RequiredParts.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace game {

void ElementCollider::onCreate() {
  hookParent = gameObject().getComponentInParent<Hook>();
  rend = gameObject().getComponent<platform::MeshRenderer>();
  RequiredParts(*this, "ElementCollider")
      .Need(hookParent, "a Hook above it")
      .Need(rend, "a MeshRenderer on its object")
      .AllPresent();
}

void ElementCollider::onTriggerBegin(platform::Collider& other) {
  Hook* otherHook = other.gameObject().getComponentInParent<Hook>();
  // Only contacts with another hook count; its own chain and the rest of the level do not.
  if (!otherHook || &otherHook->transform() == &hookParent->transform()) return;
  // The two flags are independent, so one contact can count as a hit, add a drawing point, do both
  // or do neither.
  if (hookParent->isDetecting) hookParent->Hit(otherHook->gameObject());
  if (hookParent->addingHitPositions)
    hookParent->SetupDrawHitPoint(other.bounds().closestPoint(rend->bounds().centre));
}

}  // namespace game
