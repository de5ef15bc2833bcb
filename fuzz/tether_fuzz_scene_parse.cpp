// The scene loader on any text: a bad file is one error, never a crash; a file it takes is
// written back to a file it takes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/GameComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/SceneWriter.hpp"

namespace {

// Members are built in the order they are declared, so the registry and the resources must stay
// above the loader and the writer that take them. The constructor's body then fills the registry
// before a first input is loaded.
struct Loading {
  Loading() {
    platform::log::setQuiet(true);
    platform::registerPlatformComponents(registry);
    game::RegisterGameComponents(registry);
  }
  platform::ComponentRegistry registry;
  platform::SceneResources resources = platform::makeSceneResources();
  platform::SceneLoader loader{registry, resources};
  platform::SceneWriter writer{registry, resources};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for the later ones, while the engine and its scenes are new
  // for each input.
  static Loading loading;
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Fuzz");
  std::string error;
  if (!loading.loader.loadText(scene, text, "fuzz.json", &error)) return 0;

  // The text goes into a second scene of the same engine. Only its acceptance is checked, not that
  // both scenes are equal.
  const std::string written = loading.writer.toJson(scene).dump();
  platform::Scene& again = engine.newScene("Again");
  if (!loading.loader.loadText(again, written, "written.json", &error)) {
    std::fprintf(stderr, "a loaded scene was written back as a file the loader refuses: %s\n%s\n",
                 error.c_str(), written.c_str());
    std::abort();
  }
  return 0;
}
