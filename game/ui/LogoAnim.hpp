#pragma once
#include "platform/core/Component.hpp"

namespace game {

// Makes a logo breathe slowly, forever, from its first frame.
class LogoAnim : public platform::Component {
 public:
  void onFirstFrame() override;
};

}  // namespace game
