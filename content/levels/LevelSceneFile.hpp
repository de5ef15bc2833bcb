#pragma once
#include <string>

#include "content/levels/LevelSource.hpp"

namespace content {

// Builds the level and writes it as the scene file the game loads (atomically), with its meshes as
// files in "meshes" beside the scenes folder (`path` is <assets>/scenes/<Name>.json); false with
// one error line.
bool writeLevelScene(const LevelSource& level, const std::string& path, std::string* error);

}  // namespace content
