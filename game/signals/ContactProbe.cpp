/*
 * Asks the physics world which colliders overlap a small box at a component's position and returns
 * their objects. Touching filters the result of Overlapping.
 */
#include "game/signals/ContactProbe.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game {

std::vector<platform::GameObject*> ContactProbe::Overlapping(const platform::Component& probe,
                                                             platform::LayerMask mask) {
  // Only the probe's position counts, not its rotation or scale: the box is a cube of edge 0.1
  // along the world axes.
  const auto colliders = probe.engine().system<platform::PhysicsWorld>().overlapBox(
      probe.transform().position(), platform::Vec3(kHalfSize), platform::Quat(1, 0, 0, 0), mask);
  std::vector<platform::GameObject*> objects;
  objects.reserve(colliders.size());
  for (platform::Collider* c : colliders) objects.push_back(&c->gameObject());
  return objects;
}

std::vector<platform::GameObject*> ContactProbe::Touching(const platform::Component& probe,
                                                          platform::LayerMask mask) {
  std::vector<platform::GameObject*> found = Overlapping(probe, mask);
  // Removes all matches, since an object with two colliders on the mask is listed twice.
  std::erase(found, &probe.gameObject());
  return found;
}

}  // namespace game
