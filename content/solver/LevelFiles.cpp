#include "content/solver/LevelFiles.hpp"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/core/CoreComponents.hpp"
#include "game/signals/SignalComponents.hpp"
#include "platform/render/Materials.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/SceneResources.hpp"

namespace content {

namespace {

constexpr const char* kMainScene = "Main.json";

const platform::ComponentRegistry& levelRegistry() {
  static const platform::ComponentRegistry registry = [] {
    platform::ComponentRegistry r;
    game::RegisterCoreComponents(r);
    game::RegisterSignalComponents(r);
    return r;
  }();
  return registry;
}

bool readText(const std::filesystem::path& file, std::string* text, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

// Depth first through the scene's objects for the first LevelManager's "scenes".
const nlohmann::json* findScenes(const nlohmann::json& objects) {
  if (!objects.is_array()) return nullptr;
  for (const auto& object : objects) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "LevelManager" && component.contains("scenes"))
        return &component["scenes"];
    if (object.contains("children"))
      if (const nlohmann::json* found = findScenes(object["children"])) return found;
  }
  return nullptr;
}

}  // namespace

bool levelFromFile(const std::filesystem::path& sceneFile, int position, SolverLevel* level,
                   std::string* error) {
  auto text = std::make_shared<std::string>();
  if (!readText(sceneFile, text.get(), error)) return false;
  level->name = sceneFile.stem().string();
  level->position = position;
  const std::string file = sceneFile.string();
  const std::string assets = platform::Materials::assetRoot().string();
  level->build = [text, file, assets](platform::Scene& scene, std::string* buildError) {
    // Fresh resources for every build: they remember each mesh they make.
    platform::SceneResources resources(assets);
    resources.setMaterialResolver([](const std::string& path) { return platform::Materials::load(path); });
    const platform::SceneLoader loader(levelRegistry(), resources);
    return loader.loadText(scene, *text, file, buildError);
  };
  return true;
}

std::vector<std::string> levelList(const std::filesystem::path& scenesDir, std::string* error) {
  const std::filesystem::path mainFile = scenesDir / kMainScene;
  std::string text;
  if (!readText(mainFile, &text, error)) return {};
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* scenes = doc.is_discarded() ? nullptr : findScenes(doc.value("objects", nlohmann::json()));
  std::vector<std::string> names;
  if (scenes && scenes->is_array())
    for (const auto& name : *scenes)
      if (name.is_string()) names.push_back(name.get<std::string>());
  if (names.empty() && error)
    *error = mainFile.string() + ": no LevelManager with a \"scenes\" list";
  return names;
}

}  // namespace content
