/*
 * Gathers what lies under a pointer position: UI hits from the UI system, then world hits along
 * the main camera's ray. of() prefers the press the UI system stored this frame and otherwise
 * works one out at the current pointer.
 */
#include "platform/ui/PointerPress.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

std::vector<RayHit> PointerPress::worldHitsOn(LayerMask mask) const {
  std::vector<RayHit> hits;
  // copy_if keeps the order of worldHits, so the filtered list needs no new sort.
  std::copy_if(worldHits.begin(), worldHits.end(), std::back_inserter(hits), [mask](const RayHit& hit) {
    return (mask & layerBit(hit.collider->layer())) != 0;
  });
  return hits;
}

PointerPress PointerPress::at(const Engine& engine, Vec2 position) {
  PointerPress press;
  press.position = position;
  if (const auto* ui = engine.findSystem<UiSystem>()) press.uiHits = ui->raycastUi(position);
  press.camera = Camera::main(engine);
  PhysicsWorld* physics = engine.findSystem<PhysicsWorld>();
  // Without a camera or a physics world the press is still returned, with worldHits empty.
  if (press.camera && physics) {
    const Ray ray = press.camera->screenPointToRay(Vec3(position, 0));
    press.worldHits =
        physics->raycastAll(ray.origin, ray.direction, PhysicsWorld::kInfinity, kAllLayers);
  }
  return press;
}

PointerPress PointerPress::of(const Engine& engine) {
  if (const auto* ui = engine.findSystem<UiSystem>(); ui && ui->press()) return *ui->press();
  return at(engine, engine.system<Input>().pointerPosition());
}

}  // namespace platform
