#pragma once
#include "platform/core/Math.hpp"

namespace content {

// The pieces' colours: mid tones that read on the main scene's warm paper and on its night navy,
// beside the teal of resting elements and the red of struck ones.
struct PiecePalette {
  static constexpr platform::Color32 kEnd{92, 106, 134, 255};        // end plate and cylinder
  static constexpr platform::Color32 kEndStick{150, 162, 188, 255};  // sticks drawn out behind
  static constexpr platform::Color32 kCable{128, 140, 164, 255};
  static constexpr platform::Color32 kBacker{201, 160, 98, 255};  // sand
  static constexpr platform::Color32 kBackerRim{160, 120, 66, 255};
  static constexpr platform::Color32 kButtonBase{92, 106, 134, 255};
  static constexpr platform::Color32 kStarter{246, 196, 72, 255};   // sun yellow
  static constexpr platform::Color32 kTurner{238, 142, 74, 255};    // orange
  static constexpr platform::Color32 kTurnerArrow{72, 84, 110, 255};
  static constexpr platform::Color32 kSwitcher{150, 130, 214, 255};  // violet
  static constexpr platform::Color32 kExtender{186, 172, 230, 255};
  // Antenna kinds: channels Zero, One, Two, then perspective.
  static constexpr platform::Color32 kChannelZero{72, 150, 226, 255};
  static constexpr platform::Color32 kChannelOne{112, 190, 98, 255};
  static constexpr platform::Color32 kChannelTwo{214, 98, 178, 255};
  static constexpr platform::Color32 kPerspective{120, 132, 160, 255};
  static constexpr platform::Color32 kAntennaDot{250, 244, 228, 255};
};

}  // namespace content
