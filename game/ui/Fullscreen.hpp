#pragma once
#include "platform/core/Component.hpp"

namespace game {

// The full-screen button of desktop windows.
class Fullscreen : public platform::Component {
 public:
  // Full screen when windowed, windowed when full screen.
  void Toggle();

  void onCreate() override;
};

}  // namespace game
