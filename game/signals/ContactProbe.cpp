#include "game/signals/ContactProbe.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game {

std::vector<platform::Collider*> ContactProbe::Overlapping(const platform::Component& probe,
                                                           platform::LayerMask mask) {
  return probe.engine().system<platform::PhysicsWorld>().overlapBox(
      probe.transform().position(), platform::Vec3(kHalfSize), platform::Quat(1, 0, 0, 0), mask);
}

std::vector<platform::Collider*> ContactProbe::Touching(const platform::Component& probe,
                                                        platform::LayerMask mask) {
  std::vector<platform::Collider*> found = Overlapping(probe, mask);
  std::erase_if(found, [&](const platform::Collider* c) {
    return &c->gameObject() == &probe.gameObject();
  });
  return found;
}

}  // namespace game
