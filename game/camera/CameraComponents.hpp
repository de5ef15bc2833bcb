#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Names the orbit camera and the camera-facing helpers, with their designer-set fields, for
// scene files.
void RegisterCameraComponents(platform::ComponentRegistry& registry);

}  // namespace game
