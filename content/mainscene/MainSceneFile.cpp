/*
 * Turns a list of level names into the main scene's stored form, as JSON or as a file on disk.
 * ToJson and Write share one path: the scene is built afresh in a temporary engine, handed to a
 * lambda that serialises it, then dropped. The names travel unchanged and in order from
 * ReadLevelOrder's result through the options into the scene.
 */
#include "content/mainscene/MainSceneFile.hpp"

#include <fstream>

#include "content/mainscene/MainSceneBuilder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/SceneWriter.hpp"

namespace content {

namespace {
// Built in an engine of its own and never finished: nothing is created, only written.
template <class Use>
auto withBuiltScene(const std::vector<std::string>& levels, Use use) {
  // The engine, scene and resources are locals, so `use` must return a value that stands alone,
  // never a pointer into them.
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Main");
  MainSceneOptions options;
  options.levels = levels;
  buildMainScene(scene, options);
  const platform::SceneResources resources = platform::makeSceneResources();
  return use(scene, resources);
}
}  // namespace

std::vector<std::string> MainSceneFile::ReadLevelOrder(const std::filesystem::path& orderFile) {
  std::ifstream in(orderFile);
  if (!in) {
    platform::log::error(orderFile.string() + ": cannot be read; the level list is just \"Tutorial\"");
    return {"Tutorial"};
  }
  std::vector<std::string> levels;
  for (std::string line; std::getline(in, line);) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    // '\r' counts as blank, so files with Windows line endings give clean names.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    // Trims both ends: "  Cube " has first = 2 and last = 5, so 4 characters are kept.
    levels.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
  }
  return levels;
}

platform::Json MainSceneFile::ToJson(const platform::ComponentRegistry& registry, const std::vector<std::string>& levels) {
  return withBuiltScene(levels, [&registry](const platform::Scene& scene, const platform::SceneResources& resources) {
    return platform::SceneWriter(registry, resources).toJson(scene);
  });
}

bool MainSceneFile::Write(const platform::ComponentRegistry& registry, const std::vector<std::string>& levels,
                          const std::filesystem::path& file) {
  return withBuiltScene(levels, [&](const platform::Scene& scene, const platform::SceneResources& resources) {
    std::string error;
    if (platform::SceneWriter(registry, resources).write(scene, file.string(), &error)) return true;
    platform::log::error(error);
    return false;
  });
}

}  // namespace content
