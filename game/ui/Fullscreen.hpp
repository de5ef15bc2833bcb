#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The full-screen button of desktop windows.
class Fullscreen : public platform::Component {
 public:
  // Full screen when windowed, windowed when full screen.
  void Toggle();

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
