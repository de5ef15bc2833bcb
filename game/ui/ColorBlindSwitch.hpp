#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The menu's colour-blind switch: turns the camera's ColorBlindPalette and shows the choice by its
// alpha, as the sound switch does.
class ColorBlindSwitch : public platform::Component {
 public:
  void onCreate() override;

 private:
  void ShowSetting();

  platform::Connection click;
};

}  // namespace game
