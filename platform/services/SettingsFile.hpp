#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The text of a settings file and back: a JSON object of whole numbers that fit in 32 bits.
using SettingValues = std::map<std::string, int, std::less<>>;

struct SettingsText {
  std::string notSettings;         // why the text is not a settings file at all; empty if it is
  SettingValues values;            // every key that reads well
  std::vector<std::string> badKeys;  // keys whose value is of the wrong type or range
};
SettingsText parseSettingsText(const std::string& text);

// "keys "a", "b" and 3 more": a bounded, printable list for one log line.
std::string describeKeys(const std::vector<std::string>& keys);

struct ComposedSettings {
  std::string text;
  std::vector<std::string> dropped;  // unknown keys left out to stay within the limit
};
// Compact text of `values`, never past `maxBytes`: when it would be, keys outside `known` are left
// out. Known keys hold numbers, so they always fit.
ComposedSettings composeSettingsText(const SettingValues& values, const std::set<std::string, std::less<>>& known,
                                     std::size_t maxBytes);

}  // namespace platform
