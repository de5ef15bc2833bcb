#include "platform/scene/SceneLoader.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/scene/SceneParser.hpp"

namespace platform {

SceneLoader::SceneLoader(const ComponentRegistry& registry, SceneResources& resources)
    : registry_(registry), resources_(resources) {}

bool SceneLoader::load(Scene& scene, const std::string& path, std::string* error) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = printable(path) + ": cannot open scene file";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return loadText(scene, text.str(), path, error);
}

bool SceneLoader::loadText(Scene& scene, const std::string& text, const std::string& file,
                           std::string* error) const {
  SceneParser parser(registry_, resources_, scene.engine());
  try {
    parser.parse(Json::parse(text));
  } catch (const Json::exception& e) {
    if (error) *error = printable(file) + ": " + jsonErrorMessage(e);
    return false;
  } catch (const FieldError& e) {
    if (error) *error = printable(file) + ": " + e.what();
    return false;
  }
  parser.build(scene);
  return true;
}

SceneSource SceneLoader::source(std::string scenesDir) const {
  if (scenesDir.empty()) scenesDir = resources_.root() + "/scenes";
  return [this, dir = std::move(scenesDir)](Scene& scene, const std::string& name) {
    std::string error;
    const bool ok = load(scene, dir + "/" + name + ".json", &error);
    if (!ok) log::error(error);
    return ok;
  };
}

}  // namespace platform
