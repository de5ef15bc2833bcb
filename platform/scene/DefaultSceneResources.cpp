/*
 * Builds scene resources whose two callbacks turn a path into a material and back, using whichever
 * engine is passed at each call rather than storing one.
 */
#include "platform/scene/DefaultSceneResources.hpp"

#include "platform/render/Materials.hpp"

namespace platform {

SceneResources makeSceneResources() {
  SceneResources resources;
  resources.setMaterialResolver(
      [](Engine& engine, const std::string& path) { return Materials::of(engine).load(path); });
  resources.setMaterialNamer(
      [](Engine& engine, const Material& m) { return Materials::of(engine).pathOf(m); });
  return resources;
}

}  // namespace platform
