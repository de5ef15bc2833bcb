#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.hpp"

namespace platform {
class ComponentRegistry;
}

namespace content {

// The main scene as the game loads it, assets/scenes/Main.json: written from buildMainScene.
class MainSceneFile {
 public:
  // The level list: one scene name a line of content/levels/ORDER ('#' starts a comment); a missing
  // file gives one error line and the list {"Tutorial"}.
  static std::vector<std::string> ReadLevelOrder(const std::filesystem::path& orderFile);
  // What the scene file holds for these levels, with every component registered in `registry`.
  static platform::Json ToJson(const platform::ComponentRegistry& registry, const std::vector<std::string>& levels);
  // Writes it atomically; false with one error line on failure.
  static bool Write(const platform::ComponentRegistry& registry, const std::vector<std::string>& levels,
                    const std::filesystem::path& file);
};

}  // namespace content
