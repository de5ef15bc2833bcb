#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class MeshCollider;
class MeshRenderer;
}  // namespace platform

namespace game {

// A visible, colliding element of a hook's chain; hidden behind the end's plane.
class Part_Element : public platform::Component {
 public:
  // Shows or hides the element; a hidden element does not collide either.
  void SetActive(bool act);

  void onCreate() override;

 private:
  platform::MeshRenderer* meshRenderer = nullptr;
  platform::MeshCollider* meshCollider = nullptr;
};

}  // namespace game
