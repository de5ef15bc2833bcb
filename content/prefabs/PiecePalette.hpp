#pragma once
#include "platform/core/Math.hpp"

namespace content {

// The pieces' colours: light mid tones that stand out at least 3:1 from the night navy, lit or
// in shade; by day the main scene darkens every piece (NightModeManager::piecesByDay), which
// gives them 3:1 against the warm paper too.
struct PiecePalette {
  static constexpr platform::Color32 kEnd{178, 188, 214, 255};        // end plate and cylinder
  static constexpr platform::Color32 kEndStick{196, 204, 226, 255};  // sticks drawn out behind
  static constexpr platform::Color32 kCable{168, 176, 200, 255};
  static constexpr platform::Color32 kBacker{214, 178, 120, 255};  // sand
  static constexpr platform::Color32 kBackerRim{186, 146, 92, 255};
  static constexpr platform::Color32 kButtonBase{178, 188, 214, 255};
  static constexpr platform::Color32 kStarter{252, 194, 20, 255};   // sun yellow
  static constexpr platform::Color32 kTurner{246, 140, 50, 255};    // orange
  static constexpr platform::Color32 kTurnerArrow{72, 84, 110, 255};
  static constexpr platform::Color32 kSwitcher{170, 150, 228, 255};  // violet
  static constexpr platform::Color32 kExtender{196, 184, 236, 255};
  // Antenna kinds: channels Zero, One, Two, then perspective.
  static constexpr platform::Color32 kChannelZero{84, 162, 236, 255};
  static constexpr platform::Color32 kChannelOne{112, 190, 98, 255};
  static constexpr platform::Color32 kChannelTwo{230, 114, 194, 255};
  static constexpr platform::Color32 kPerspective{180, 190, 216, 255};
  static constexpr platform::Color32 kAntennaDot{250, 244, 228, 255};
};

}  // namespace content
