#pragma once
#include "platform/core/Math.hpp"

namespace content {

// The main scene's colours. The buttons' teal and the hit red read on both backgrounds; the
// icons are drawn dark on the buttons.
struct MainScenePalette {
  static constexpr platform::Color kDay{0.93f, 0.91f, 0.86f, 1};     // warm paper
  static constexpr platform::Color kNight{0.09f, 0.11f, 0.17f, 1};   // deep navy
  static constexpr platform::Color kButton{0.16f, 0.62f, 0.64f, 1};  // teal
  static constexpr platform::Color kButtonPressed{0.11f, 0.47f, 0.49f, 1};
  static constexpr platform::Color kButtonOff{0.16f, 0.62f, 0.64f, 0.3f};
  static constexpr platform::Color32 kElement{72, 194, 198, 255};  // resting elements, life icons
  static constexpr platform::Color32 kHit{255, 96, 84, 255};       // struck elements, a lost life
  // The in-game materials' colour by day and by night: the pieces' palette is made for the night
  // and darkened by day, so both backgrounds give them 3:1.
  static constexpr platform::Color kPiecesByDay{0.64f, 0.64f, 0.64f, 1};
  static constexpr platform::Color kPiecesByNight{1, 1, 1, 1};
};

}  // namespace content
