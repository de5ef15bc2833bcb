#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Names the level manager, the level counter and the level scenes' own components, with their
// designer-set fields, for scene files.
void RegisterLevelComponents(platform::ComponentRegistry& registry);

}  // namespace game
