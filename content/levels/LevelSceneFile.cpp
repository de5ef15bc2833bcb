#include "content/levels/LevelSceneFile.hpp"

#include <filesystem>

#include "content/levels/LevelBuilder.hpp"
#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneWriter.hpp"

namespace content {

bool writeLevelScene(const LevelSource& level, const std::string& path, std::string* error) {
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Level");
  buildLevel(scene, level);

  platform::ComponentRegistry registry;
  platform::registerPlatformComponents(registry);
  game::RegisterGameComponents(registry);
  platform::SceneResources resources = platform::makeSceneResources();
  platform::SceneWriter writer(registry, resources);
  // Beside the scenes folder, in the assets folder that holds it: its pieces' shapes, shared by
  // every level.
  writer.writeMeshFiles(std::filesystem::path(path).parent_path().parent_path(), "meshes");
  return writer.write(scene, path, error);
}

}  // namespace content
