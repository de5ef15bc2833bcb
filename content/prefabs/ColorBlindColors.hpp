#pragma once
#include <array>

#include "content/prefabs/PiecePalette.hpp"
#include "platform/core/Math.hpp"

namespace content {

// The pieces' colours for players with colour blindness: hooks, cables, starters, turners and
// switchers stay apart (CIEDE2000 10 or more, with the red of a hit too) under protanopia,
// deuteranopia and tritanopia, by day and by night, each still 3:1 from both backgrounds. The
// hooks keep a third of their shades, which would otherwise run into the other pieces.
struct ColorBlindColors {
  static constexpr platform::Color32 kElement{1, 219, 253, 255};  // cyan
  static constexpr float kShadeStrength = 0.35f;
  static constexpr platform::Color32 kCable{110, 128, 255, 255};     // blue
  static constexpr platform::Color32 kStarter{176, 145, 157, 255};   // mauve
  static constexpr platform::Color32 kTurner{254, 188, 29, 255};     // amber
  static constexpr platform::Color32 kSwitcher{175, 217, 172, 255};  // pale green
  // The usual colours the palette swaps, and what each becomes.
  static constexpr std::array<platform::Color32, 4> kUsual{
      PiecePalette::kCable, PiecePalette::kStarter, PiecePalette::kTurner, PiecePalette::kSwitcher};
  static constexpr std::array<platform::Color32, 4> kSwapped{kCable, kStarter, kTurner, kSwitcher};
};

}  // namespace content
