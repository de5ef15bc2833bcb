#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class Hook;

// A debugging button: a press on its own collider retracts two hooks directly.
class TestButton : public platform::Component {
 public:
  // Set on the object in the scene; both required.
  platform::Ref<Hook> connectedHook;
  platform::Ref<Hook> connectedHook2;

  void onPointerPressed() override;
};

}  // namespace game
