#pragma once
#include "content/levels/LevelSource.hpp"

namespace platform {
class Scene;
}

namespace content {

// Builds a level scene (not yet finished) from its source: one `LevelContainer` root holding the
// hooks with their back-plates, the buttons, cables, antennas, markers and title; beside it the
// level's own camera object with its controller and orbit camera, for the scene opened alone.
// Objects are named after the source's ids ("Hook A", "Button go").
void buildLevel(platform::Scene& scene, const LevelSource& level);

}  // namespace content
