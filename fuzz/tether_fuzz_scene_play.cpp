// A scene loaded from any text into the game's own headless engine set-up, then a few frames of
// play: bad data is one error line, never a crash, in loading or afterwards.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.hpp"
#include "app/Runtime.hpp"
#include "platform/core/Log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::FuzzFolder dataFolder;
  platform::log::setQuiet(true);
  // Scenes the input asks for by name come from the source tree's hand-made ones: the built
  // level scenes are a megabyte each, too slow to read on every input.
  setenv("TETHER_ASSETS", TETHER_ASSETS_DIR, 1);
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    app::RuntimeConfig config;
    config.dataDir = dataFolder.path();
    auto runtime = app::Runtime::create(config);
    platform::Engine& engine = runtime->engine();
    platform::Scene& scene = engine.newScene("Fuzz");
    std::string error;
    if (runtime->loader().loadText(scene, text, "fuzz.json", &error)) {
      engine.finishScene(scene);
      for (int frame = 0; frame < 6; ++frame) engine.runFrame(1.f / 60);
    }
  }
  dataFolder.empty();
  return 0;
}
