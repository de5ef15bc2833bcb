#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace platform {
class Engine;
}

namespace game {

// The menu's vibration switch, and the short pulse on a lost life. The choice is stored as
// "vibration" (1 on, anything else off; on until the player turns it off); the switch shows it
// by its alpha, as the sound switch does.
class Vibration : public platform::Component {
 public:
  // Whether anything here can vibrate: where nothing can, the switch is not shown.
  static bool Works(const platform::Engine& engine);
  void Switch();
  // A short pulse, if the stored choice is on and the platform can vibrate.
  static void LifeLost(const platform::Engine& engine);

  void onCreate() override;

 private:
  static bool IsOn(const platform::Engine& engine);
  static void Pulse(const platform::Engine& engine);
  void ShowSetting();

  platform::Connection click;
};

}  // namespace game
