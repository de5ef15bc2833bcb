#pragma once
#include <optional>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"

namespace platform {
class UiButton;
}

namespace game {

// The full-screen button of desktop windows.
class Fullscreen : public platform::Component {
 public:
  // Full screen when windowed, windowed when full screen.
  void Toggle();

  void onCreate() override;
  void onFrame() override;

 private:
  platform::Connection click;
  platform::Ref<platform::UiButton> button;
  std::optional<bool> fullscreenAtPress;
  bool heldBefore = false;
};

}  // namespace game
