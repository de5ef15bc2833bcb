#include "platform/services/Settings.hpp"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/services/AtomicFile.hpp"

namespace platform {

namespace {

// nlohmann's messages start with an exception tag the player's log has no use for.
std::string withoutTag(const std::string& message) {
  const auto end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

bool fitsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder) : file_(folder / "settings.json") {
  std::error_code ignored;  // a folder that cannot be made is reported by the first write
  std::filesystem::create_directories(folder, ignored);
  load();
}

int Settings::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::set(const std::string& key, int value) {
  values_[key] = value;
  store();
  if (listener_) listener_(key, value);
}

void Settings::load() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;  // first run
  std::stringstream text;
  text << in.rdbuf();
  in.close();

  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    keepDamagedAside(withoutTag(e.what()));
    return;
  }
  if (!doc.is_object()) {
    keepDamagedAside("not a JSON object");
    return;
  }
  std::map<std::string, int, std::less<>> read;
  for (const auto& [key, value] : doc.items()) {
    if (!fitsInt(value)) {
      keepDamagedAside("value of \"" + key + "\" is not a whole number that fits in 32 bits");
      return;
    }
    read[key] = value.get<int>();
  }
  values_ = std::move(read);
}

void Settings::keepDamagedAside(const std::string& problem) {
  std::filesystem::path aside;
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file_, aside, ec);
  // Writing over a damaged file that could not be moved would lose it: keep this run in memory.
  memoryOnly_ = static_cast<bool>(ec);
  const std::string kept = memoryOnly_ ? "could not move it aside (" + ec.message() +
                                             "), so "
                                             "nothing is stored this run"
                                       : "kept as " + aside.filename().string();
  log::error("settings file " + file_.string() + " is damaged: " + problem + "; " + kept +
             "; starting from defaults");
}

void Settings::store() const {
  if (memoryOnly_) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  const std::string problem = writeFileAtomically(file_, doc.dump(2) + "\n");
  if (!problem.empty()) log::error("settings not stored: " + problem);
}

}  // namespace platform
