#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Sinks its object a little behind its parent's face at creation.
class HideDeeperIngame : public platform::Component {
 public:
  void onCreate() override;
};

}  // namespace game
