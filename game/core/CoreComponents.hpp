#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Names the puzzle's components and their designer-set fields for scene files.
void RegisterCoreComponents(platform::ComponentRegistry& registry);

}  // namespace game
