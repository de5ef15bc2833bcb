#pragma once
#include <vector>

#include "platform/physics/LayerMask.hpp"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace game {

// The small box query by which cables, back-plates and extender tips find what touches them.
class ContactProbe {
 public:
  // Half the edge of the box, centred on the probing object.
  static constexpr float kHalfSize = 0.05f;

  // The objects of the colliders on `mask` that overlap the box at `probe`'s world position, in
  // the engine's order (an object with two such colliders comes twice).
  static std::vector<platform::GameObject*> Overlapping(const platform::Component& probe,
                                                        platform::LayerMask mask);
  // The same, without `probe`'s own object.
  static std::vector<platform::GameObject*> Touching(const platform::Component& probe,
                                                     platform::LayerMask mask);
};

}  // namespace game
