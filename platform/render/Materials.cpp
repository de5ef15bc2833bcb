/*
 * Turns resource paths into materials read from JSON and keeps each result for later loads. A load
 * looks in the map first; on a miss it works out the file, parses and checks it, then stores the
 * outcome under the path exactly as given. Parsing signals failure by an empty optional plus a
 * reason, which the loader puts into its error line. The same map is searched from material to
 * path when a caller wants the path back.
 */
#include "platform/render/Materials.hpp"

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Assets.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RegularFile.hpp"

namespace platform {

namespace {

// "Materials/InGameMaterial_Fade" -> <root>/materials/InGameMaterial_Fade.json
std::filesystem::path fileOf(std::string_view resourcePath) {
  std::string p(resourcePath);
  for (char& c : p) {
    // Only the part before the first slash is lower-cased, as the rest must match the file's case
    // on case-sensitive systems. A path with no slash is lower-cased whole: "Fade" gives
    // fade.json.
    if (c == '/') break;
    c = char(std::tolower(static_cast<unsigned char>(c)));
  }
  return assetsRoot() / (p + ".json");
}

std::optional<Material> parse(const std::filesystem::path& file, const std::string& name,
                              std::string& problem) {
  const RegularFileRead read = readRegularFile(file, kMaxConfigFileBytes);
  if (!read.ok()) {
    problem = read.exists ? "cannot be read (" + read.problem() + ")" : "cannot open";
    return std::nullopt;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  const auto json = nlohmann::json::parse(read.text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  const auto color = json.find("color");
  if (color == json.end() || !color->is_array() || color->size() != 4) {
    problem = "\"color\" must be an array of four numbers";
    return std::nullopt;
  }
  float rgba[4];
  for (std::size_t i = 0; i < 4; ++i) {
    // A number beyond a float's range would be read as infinity.
    if (!(*color)[i].is_number() ||
        !(std::abs((*color)[i].get<double>()) <= std::numeric_limits<float>::max())) {
      problem = "\"color\" must be an array of four numbers";
      return std::nullopt;
    }
    rgba[i] = (*color)[i].get<float>();
  }
  // Not a text: no kind of ours, refused below.
  const auto kindEntry = json.find("kind");
  const std::string kind = kindEntry == json.end()   ? "opaque"
                           : kindEntry->is_string() ? kindEntry->get<std::string>()
                                                    : "";
  if (kind != "opaque" && kind != "transparent") {
    problem = "\"kind\" must be \"opaque\" or \"transparent\"";
    return std::nullopt;
  }
  const auto edgeLines = json.find("edgeLines");
  if (edgeLines != json.end() && !edgeLines->is_boolean()) {
    problem = "\"edgeLines\" must be true or false";
    return std::nullopt;
  }
  const auto contactShade = json.find("contactShade");
  if (contactShade != json.end() && !contactShade->is_boolean()) {
    problem = "\"contactShade\" must be true or false";
    return std::nullopt;
  }
  Material material(name, {rgba[0], rgba[1], rgba[2], rgba[3]},
                    kind == "opaque" ? MaterialKind::Opaque : MaterialKind::Transparent);
  // Testing for the end first keeps a missing entry from being dereferenced; missing counts as
  // false.
  material.setEdgeLines(edgeLines != json.end() && edgeLines->get<bool>());
  material.setContactShade(contactShade != json.end() && contactShade->get<bool>());
  return material;
}
}  // namespace

std::shared_ptr<Material> Materials::load(std::string_view resourcePath) {
  // The key is the path as given, so "Materials/A" and "materials/A" read one file but give two
  // separate materials.
  if (const auto it = loaded_.find(resourcePath); it != loaded_.end()) return it->second;
  const std::string path(resourcePath);
  // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
  const std::string name = path.substr(path.find_last_of('/') + 1);
  const auto file = fileOf(resourcePath);
  std::string problem;
  auto parsed = parse(file, name, problem);
  std::shared_ptr<Material> material;
  if (parsed) {
    material = std::make_shared<Material>(std::move(*parsed));
  } else {
    log::error("Material \"" + path + "\": " + file.string() + ": " + problem +
               "; drawing it magenta");
    material = std::make_shared<Material>(name, kMissingColor, MaterialKind::Opaque);
  }
  loaded_.emplace(path, material);
  return material;
}

std::string Materials::pathOf(const Material& material) const {
  // Matches by address, so a copy with equal values is not found.
  for (const auto& [path, loaded] : loaded_)
    if (loaded.get() == &material) return path;
  return {};
}

}  // namespace platform
