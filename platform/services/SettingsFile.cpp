/*
 * Turns the text of a settings file into keys and values and back, with JSON in between. Parsing
 * sorts what it finds three ways: values that fit an int, keys whose value does not, and a reason
 * when the text as a whole is no JSON object. Composing writes everything first and sheds unknown
 * keys only when that text is too long.
 */
#include "platform/services/SettingsFile.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Quote.hpp"

namespace platform {

namespace {

// nlohmann's messages start with an exception tag the player's log has no use for.
std::string withoutTag(const std::string& message) {
  const auto end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

// Unsigned numbers are tested first, as unsigned: 18446744073709551615 read as a signed 64-bit
// number would become -1 and pass. A value written 3.0 is a float to the parser and is refused.
bool fitsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

std::string dump(const SettingValues& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values) doc[key] = value;
  return doc.dump() + "\n";
}

}  // namespace

SettingsText parseSettingsText(const std::string& text) {
  SettingsText r;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    r.notSettings = printable(withoutTag(e.what()));
    return r;
  }
  if (!doc.is_object()) {
    r.notSettings = "not a JSON object";
    return r;
  }
  for (const auto& [key, value] : doc.items()) {
    if (fitsInt(value))
      r.values[key] = value.get<int>();
    else
      r.badKeys.push_back(key);
  }
  return r;
}

std::string describeKeys(const std::vector<std::string>& keys) {
  constexpr std::size_t kNamed = 3;
  std::string s = keys.size() == 1 ? "key " : "keys ";
  for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i) {
    // With three keys the last is joined by "and"; with five the commas stay, since the "and 2
    // more" added after the loop closes the list.
    if (i > 0) s += i + 1 == keys.size() ? " and " : ", ";
    // A key read from a damaged file may be long: its start names it well enough.
    s += quote(keys[i].size() > 40 ? keys[i].substr(0, 40) + "..." : keys[i]);
  }
  if (keys.size() > kNamed) s += " and " + std::to_string(keys.size() - kNamed) + " more";
  return s;
}

ComposedSettings composeSettingsText(const SettingValues& values, const std::set<std::string, std::less<>>& known,
                                     std::size_t maxBytes) {
  ComposedSettings r{dump(values), {}};
  if (r.text.size() <= maxBytes) return r;
  SettingValues kept;
  for (const auto& [key, value] : values) {
    if (known.contains(key))
      kept[key] = value;
    else
      r.dropped.push_back(key);
  }
  r.text = dump(kept);
  return r;
}

}  // namespace platform
