/*
 * Loads the link values from JSON and keeps only those that pass their form check. The constructor
 * parses the file and hands each key to take, which fills the matching member or leaves it empty.
 * Of picks the settings to use, and the buttons test their value for empty to learn whether they
 * have a link.
 */
#include "game/ui/LinkSettings.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "game/ui/LinkOpener.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/core/Assets.hpp"

namespace game {

namespace {
using Check = bool (*)(std::string_view);

// Changes `into` only for a text that passes `check`. A missing key or an empty text returns
// without a log line, as an unset link is no error.
void take(const nlohmann::json& json, const char* key, Check check, const char* form,
          const std::filesystem::path& file, std::string& into) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_string()) {
    platform::log::error(file.string() + ": \"" + key + "\" must be a text");
    return;
  }
  const std::string value = it->get<std::string>();
  if (value.empty()) return;
  if (!check(value)) {
    platform::log::error(file.string() + ": \"" + key + "\" is not " + form + "; its button stays off");
    return;
  }
  into = value;
}
}  // namespace

LinkSettings::LinkSettings(const std::filesystem::path& file) {
  const platform::RegularFileRead read = platform::readRegularFile(file, platform::kMaxConfigFileBytes);
  if (!read.ok()) {
    platform::log::error(file.string() + ": cannot be read (" + read.problem() +
                         "); the link buttons stay off");
    return;
  }
  // With exceptions off, broken JSON yields a discarded value, which is_object() rejects just as
  // it does a top-level array.
  const nlohmann::json json = nlohmann::json::parse(read.text, nullptr, false);
  if (!json.is_object()) {
    platform::log::error(file.string() + ": not a JSON object; the link buttons stay off");
    return;
  }
  constexpr const char* kId = "a store id (letters, digits, '.' and '_')";
  constexpr const char* kPage = "a secure web address (https://, at most 2000 URL characters)";
  take(json, "storeId", LinkOpener::IsStoreId, kId, file, storeId);
  take(json, "rateId", LinkOpener::IsStoreId, kId, file, rateId);
  take(json, "makerPage", LinkOpener::IsSecureAddress, kPage, file, makerPage);
  take(json, "desktopStorePage", LinkOpener::IsSecureAddress, kPage, file, desktopStorePage);
}

const LinkSettings& LinkSettings::Of(const platform::Engine& engine) {
  if (auto* own = engine.findSystem<LinkSettings>()) return *own;
  // Read once per assets root: a later root (a test's, a moved install) has its own file.
  static std::map<std::filesystem::path, LinkSettings> byFile;
  const std::filesystem::path file = platform::assetsRoot() / "config" / "links.json";
  auto it = byFile.find(file);
  // A std::map does not move its entries, so references handed out earlier stay valid when another
  // root is added. A failed read is stored too, and so is not tried again.
  if (it == byFile.end()) it = byFile.emplace(file, LinkSettings(file)).first;
  return it->second;
}

}  // namespace game
