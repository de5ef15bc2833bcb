#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Names every component of the game and its designer-set fields for scene files.
void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace game
