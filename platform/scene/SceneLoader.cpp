#include "platform/scene/SceneLoader.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/scene/SceneParser.hpp"

namespace platform {

SceneLoader::SceneLoader(const ComponentRegistry& registry, SceneResources& resources)
    : registry_(registry), resources_(resources) {}

PreparedScene::PreparedScene() = default;
PreparedScene::~PreparedScene() = default;

bool SceneLoader::load(Scene& scene, const std::string& path, std::string* error) const {
  return build(*prepare(path), scene, error);
}

bool SceneLoader::loadText(Scene& scene, const std::string& text, const std::string& file,
                           std::string* error) const {
  return build(*prepareText(text, file), scene, error);
}

std::unique_ptr<PreparedScene> SceneLoader::prepare(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    auto failed = std::make_unique<PreparedScene>();
    failed->file = path;
    failed->error = printable(path) + ": cannot open scene file";
    return failed;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return prepareText(text.str(), path);
}

std::unique_ptr<PreparedScene> SceneLoader::prepareText(const std::string& text,
                                                        const std::string& file) const {
  auto prepared = std::make_unique<PreparedScene>();
  prepared->file = file;
  auto parser = std::make_unique<SceneParser>(registry_, resources_);
  try {
    parser->parse(Json::parse(text));
  } catch (const Json::exception& e) {
    prepared->error = printable(file) + ": " + jsonErrorMessage(e);
    return prepared;
  } catch (const FieldError& e) {
    prepared->error = printable(file) + ": " + e.what();
    return prepared;
  }
  prepared->parser = std::move(parser);
  return prepared;
}

bool SceneLoader::build(PreparedScene& prepared, Scene& scene, std::string* error) const {
  if (prepared.parser) {
    try {
      prepared.parser->resolveMaterials(scene.engine());
    } catch (const FieldError& e) {
      prepared.error = printable(prepared.file) + ": " + e.what();
      prepared.parser.reset();
    }
  }
  if (!prepared.parser) {
    if (error) *error = prepared.error;
    return false;
  }
  prepared.parser->build(scene);
  return true;
}

SceneSource SceneLoader::source(std::string scenesDir) const {
  if (scenesDir.empty()) scenesDir = this->scenesDir();
  return [this, dir = std::move(scenesDir)](Scene& scene, const std::string& name) {
    std::string error;
    const bool ok = load(scene, dir + "/" + name + ".json", &error);
    if (!ok) log::error(error);
    return ok;
  };
}

}  // namespace platform
