#include "platform/scene/DefaultSceneResources.hpp"

#include "platform/render/Materials.hpp"

namespace platform {

SceneResources makeSceneResources() {
  SceneResources resources;
  resources.setMaterialResolver([](const std::string& path) { return Materials::load(path); });
  resources.setMaterialNamer([](const Material& m) { return Materials::pathOf(m); });
  return resources;
}

}  // namespace platform
