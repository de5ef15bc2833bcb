/*
 * Reads a play script into steps sorted by time. parseScript() cuts comments, reads the time and
 * the verb of each line, and leaves the arguments to parseAction(), which returns an action or
 * puts the reason in `why`. The first bad line drops the steps read so far and becomes the error.
 */
#include "app/Script.hpp"

#include <algorithm>
#include <sstream>

namespace app {

namespace {

std::optional<Action> parseAction(const std::string& verb, std::istringstream& in, std::string& why) {
  auto rest = [&] {
    std::string s;
    std::getline(in >> std::ws, s);
    // Names may hold spaces inside but lose those at the end, along with the \r of Windows line
    // ends. If nothing is left to keep, npos + 1 wraps to 0 and the whole string is erased.
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
  };
  if (verb == "tap" || verb == "ui") {
    const std::string name = rest();
    if (name.empty()) {
      why = verb + " needs a name";
      return std::nullopt;
    }
    if (verb == "tap") return TapObject{name};
    return TapUi{name};
  }
  if (verb == "drag") {
    Drag d{};
    if (!(in >> d.from.x >> d.from.y >> d.offset.x >> d.offset.y >> d.seconds) || d.seconds < 0) {
      why = "drag needs x y dx dy seconds";
      return std::nullopt;
    }
    return d;
  }
  if (verb == "key") {
    const std::string key = rest();
    if (key != "escape") {
      why = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
    return PressKey{key};
  }
  if (verb == "zoom") {
    Zoom z{};
    if (!(in >> z.factor) || z.factor <= 0) {
      why = "zoom needs a factor above 0";
      return std::nullopt;
    }
    return z;
  }
  if (verb == "stop") return Stop{};
  why = "unknown action \"" + verb + "\"";
  return std::nullopt;
}

}  // namespace

ScriptParse parseScript(const std::string& text, const std::string& fileName) {
  ScriptParse out;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    double at = 0;
    std::string verb;
    if (!(in >> verb)) continue;  // blank
    std::istringstream timeIn(verb);
    std::string why;
    // The word must be a number to its end: "0.5s" stops at the s before the end of the stream and
    // is refused.
    if (!(timeIn >> at) || !timeIn.eof() || at < 0) {
      why = "expected a time in seconds, got \"" + verb + "\"";
    } else if (!(in >> verb)) {
      why = "missing action";
    } else if (auto action = parseAction(verb, in, why)) {
      out.steps.push_back({at, std::move(*action), number});
      continue;
    }
    out.steps.clear();
    out.error = fileName + ":" + std::to_string(number) + ": " + why;
    return out;
  }
  // Lines may come in any order; a stable sort keeps steps with equal times in the order they were
  // written.
  std::stable_sort(out.steps.begin(), out.steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
  return out;
}

}  // namespace app
