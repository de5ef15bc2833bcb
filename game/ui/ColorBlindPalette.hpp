#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Engine;
}

namespace game {

// On the main camera object: the pieces' colour-blind palette. Hooks, cables and buttons take
// colours that stay apart with any one kind of colour blindness; the red of a hit stays. The
// choice is stored as "colorblind" (off until the player turns it on) and retints the live level
// at once.
class ColorBlindPalette : public platform::Component {
 public:
  // Set on the object in the scene: the hooks' resting colour in this palette, how much of each
  // hook's shade it keeps (1 all, 0 none), and the pieces' colours it swaps (`from[i]` shows as
  // `to[i]`; no colour is in both lists).
  platform::Color32 element{200, 200, 200, 255};
  float shadeStrength = 1;
  std::vector<platform::Color32> from, to;

  static bool IsOn(const platform::Engine& engine);
  void Switch();
  // A level just loaded: its cables and buttons still have their usual colours.
  void LevelLoaded();

  void onCreate() override;

 private:
  void SetControllerColor();
  void SwapPieceColors(const std::vector<platform::Color32>& was,
                       const std::vector<platform::Color32>& now);

  platform::Color32 usualElement;
  bool on = false;
};

}  // namespace game
