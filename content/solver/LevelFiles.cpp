#include "content/solver/LevelFiles.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelOrder.hpp"
#include "content/levels/LevelParser.hpp"
#include "content/levels/SceneTypes.hpp"
#include "platform/render/Materials.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/SceneResources.hpp"

namespace content {

namespace {

const platform::ComponentRegistry& levelRegistry() {
  static const platform::ComponentRegistry registry = [] {
    platform::ComponentRegistry r;
    registerLevelSceneTypes(r);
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

}  // namespace

bool levelFromFile(const std::filesystem::path& sceneFile, int position, SolverLevel* level,
                   std::string* error) {
  auto text = std::make_shared<std::string>();
  if (!readText(sceneFile, text.get(), error)) return false;
  level->name = sceneFile.stem().string();
  level->position = position;
  const std::string file = sceneFile.string();
  level->build = [text, file](platform::Scene& scene, std::string* buildError) {
    // Fresh resources for every build: they remember each mesh they make.
    platform::SceneResources resources(platform::Materials::assetRoot().string());
    resources.setMaterialResolver([](const std::string& path) { return platform::Materials::load(path); });
    return platform::SceneLoader(levelRegistry(), resources).loadText(scene, *text, file, buildError);
  };
  return true;
}

bool levelFromSource(const std::filesystem::path& sourceFile, int position, SolverLevel* level,
                     std::string* error) {
  std::shared_ptr<const LevelSource> source;
  try {
    source = std::make_shared<const LevelSource>(readLevel(sourceFile.string()));
  } catch (const LevelSourceError& e) {
    if (error) *error = e.what();
    return false;
  }
  level->name = sourceFile.stem().string();
  level->position = position;
  level->build = [source](platform::Scene& scene, std::string*) {
    buildLevel(scene, *source);
    return true;
  };
  return true;
}

bool readLevels(const LevelPlaces& places, LevelForm form, const std::vector<std::string>& names,
                int count, std::vector<SolverLevel>* levels, std::string* error) {
  std::vector<std::string> order;
  try {
    order = readLevelOrder(places.orderFile.string());
  } catch (const LevelSourceError& e) {
    if (error) *error = e.what();
    return false;
  }
  std::vector<std::string> wanted = names;
  if (wanted.empty())
    wanted.assign(order.begin(), count < 0 ? order.end()
                                           : order.begin() + std::min<std::ptrdiff_t>(
                                                                 count, std::ssize(order)));
  for (const std::string& name : wanted) {
    const auto at = std::find(order.begin(), order.end(), name);
    if (at == order.end()) {
      if (error) *error = places.orderFile.string() + ": no level \"" + name + "\" in the list";
      return false;
    }
    const int position = static_cast<int>(at - order.begin());
    SolverLevel level;
    const bool read = form == LevelForm::SceneFile
                          ? levelFromFile(places.scenesDir / (name + ".json"), position, &level, error)
                          : levelFromSource(places.sourcesDir / (name + ".level"), position, &level, error);
    if (!read) return false;
    levels->push_back(std::move(level));
  }
  return true;
}

}  // namespace content
