#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class MeshRenderer;
}

namespace game {

class Hook;

// Reports the trigger contacts of one element with other hooks to its own hook.
class ElementCollider : public platform::Component {
 public:
  void onCreate() override;
  void onTriggerBegin(platform::Collider& other) override;

 private:
  Hook* hookParent = nullptr;
  platform::MeshRenderer* rend = nullptr;
};

}  // namespace game
