#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Names the menu's, settings', title's, links' and publisher's components and their
// designer-set fields for scene files.
void RegisterUiComponents(platform::ComponentRegistry& registry);

}  // namespace game
