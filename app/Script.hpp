#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.hpp"

namespace app {

// A timed action of a play script. Times are seconds from the start of the run.
struct TapObject { std::string name; };       // its collider's centre through the main camera
struct TapUi { std::string name; };           // the centre of a UI element
struct Drag { platform::Vec2 from, offset; float seconds; };  // pixels from the bottom left
struct PressKey { std::string key; };         // "escape"
struct Zoom { float factor; };                // a wheel turn or pinch asking `factor` times closer
struct Stop {};                               // end the run here
using Action = std::variant<TapObject, TapUi, Drag, PressKey, Zoom, Stop>;

struct ScriptStep {
  double at = 0;
  Action action;
  int line = 0;
};

// Reads a script:  <seconds> <action> [arguments]   with # comments, e.g.
//   0.5  tap Starter
//   1.0  ui MenuButton
//   2.0  drag 640 360 200 0 0.3
//   3.0  key escape
//   4.0  stop
struct ScriptParse {
  std::vector<ScriptStep> steps;
  std::string error;  // "<file>:<line>: <what>" when the script is refused
};
[[nodiscard]] ScriptParse parseScript(const std::string& text, const std::string& fileName);

}  // namespace app
