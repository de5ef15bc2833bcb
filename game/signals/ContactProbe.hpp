#pragma once
#include <vector>

#include "platform/physics/LayerMask.hpp"

namespace platform {
class Collider;
class Component;
}  // namespace platform

namespace game {

// The small box query by which cables, back-plates and extender tips find what touches them.
class ContactProbe {
 public:
  // Half the edge of the box, centred on the probing object.
  static constexpr float kHalfSize = 0.05f;

  // Colliders on `mask` overlapping the box at `probe`'s world position, in the engine's order.
  static std::vector<platform::Collider*> Overlapping(const platform::Component& probe,
                                                      platform::LayerMask mask);
  // The same, without the colliders on `probe`'s own object.
  static std::vector<platform::Collider*> Touching(const platform::Component& probe,
                                                   platform::LayerMask mask);
};

}  // namespace game
