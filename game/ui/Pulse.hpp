#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Makes its object swell and shrink forever, from its creation.
class Pulse : public platform::Component {
 public:
  void onCreate() override;
};

}  // namespace game
