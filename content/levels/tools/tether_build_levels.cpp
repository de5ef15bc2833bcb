// Builds level scene files from level sources:
//   tether_build_levels <source.level> <scene.json>
// A bad source gives one line naming its file, line and what is wrong, and writes nothing.
#include <iostream>
#include <string>

#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelParser.hpp"
#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneWriter.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tether_build_levels <source.level> <scene.json>\n";
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  try {
    const content::LevelSource level = content::readLevel(source);
    platform::Engine engine;
    platform::Scene& scene = engine.newScene("Level");
    content::buildLevel(scene, level);

    platform::ComponentRegistry registry;
    platform::registerPlatformComponents(registry);
    game::RegisterGameComponents(registry);
    platform::SceneResources resources = platform::makeSceneResources();
    std::string error;
    if (!platform::SceneWriter(registry, resources).write(scene, target, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  } catch (const content::LevelSourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
