#pragma once
#include "platform/core/Component.hpp"

namespace game {

// The quit button.
class Quit : public platform::Component {
 public:
  void quitToggle();

  void onCreate() override;
};

}  // namespace game
