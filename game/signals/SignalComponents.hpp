#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Names the signal network's components and their designer-set fields for scene files.
void RegisterSignalComponents(platform::ComponentRegistry& registry);

}  // namespace game
