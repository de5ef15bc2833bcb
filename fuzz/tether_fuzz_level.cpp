// The level source parser and the level builder on any text, as the build's level tool runs
// them: a bad source is one error naming its line, never a crash; a good one becomes a scene file.
#include <cstdint>
#include <string>

#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelParser.hpp"
#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneWriter.hpp"

namespace {

struct Writing {
  Writing() {
    platform::log::setQuiet(true);
    platform::registerPlatformComponents(registry);
    game::RegisterGameComponents(registry);
  }
  platform::ComponentRegistry registry;
  platform::SceneResources resources = platform::makeSceneResources();
  platform::SceneWriter writer{registry, resources};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Writing writing;
  content::LevelSource level;
  try {
    level = content::parseLevel(std::string(reinterpret_cast<const char*>(data), size), "fuzz.level");
  } catch (const content::LevelSourceError&) {
    return 0;
  }
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Level");
  content::buildLevel(scene, level);
  writing.writer.toJson(scene);
  return 0;
}
