#pragma once
// The keys of the player's stored settings, named once.
#include <array>

namespace game {

struct SettingKeys {
  // The level position being played.
  static constexpr const char* kCurrent = "current";
  // The furthest level position unlocked.
  static constexpr const char* kMax = "max";
  // Night mode: 1 on, 0 off.
  static constexpr const char* kDarkMode = "darkmode";
  // Sound: 1 on, anything else off.
  static constexpr const char* kSound = "sound";
  // The colour-blind palette: 1 on, anything else (or no value) off.
  static constexpr const char* kColorBlind = "colorblind";
  // Vibration on taps and hits: 1 on, anything else off.
  static constexpr const char* kVibration = "vibration";
  // Every key above: a settings file kept under its size limit keeps these.
  static constexpr std::array kAll = {kCurrent, kMax, kDarkMode, kSound, kColorBlind, kVibration};
};

}  // namespace game
