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
  // The UI's texts: at least 4.5:1 against the page behind them by day and by night, and
  // against their backings.
  static constexpr platform::Color kInk{0.04f, 0.30f, 0.32f, 1};        // dark teal on paper
  static constexpr platform::Color kInkNight{0.55f, 0.88f, 0.88f, 1};   // light teal on navy
  static constexpr platform::Color kLockedInk{0.30f, 0.34f, 0.34f, 1};
  static constexpr platform::Color kLockedInkNight{0.55f, 0.62f, 0.66f, 1};
  static constexpr platform::Color kInkOnButton{0.02f, 0.09f, 0.11f, 1};  // on a teal tile
  // The hint message's own backing, so it reads over the sculpture too.
  static constexpr platform::Color kCard{1, 1, 1, 1};
  static constexpr platform::Color kCardNight{0.17f, 0.21f, 0.30f, 1};
  // The marker round a button to tap: 3:1 against both backgrounds.
  static constexpr platform::Color kHint{0.85f, 0.20f, 0.60f, 1};
  // The in-game materials' colour by day and by night: the pieces' palette is made for the night
  // and darkened by day, so both backgrounds give them 3:1.
  static constexpr platform::Color kPiecesByDay{0.64f, 0.64f, 0.64f, 1};
  static constexpr platform::Color kPiecesByNight{1, 1, 1, 1};
};

}  // namespace content
