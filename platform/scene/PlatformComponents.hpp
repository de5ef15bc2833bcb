#pragma once
#include "platform/scene/ComponentRegistry.hpp"

namespace platform {

// Registers the engine's own components under their class names, with the fields designers set:
// colliders, MeshRenderer, Camera, the UI components and AudioManagerObject. A MeshCollider given
// no mesh of its own takes its object's MeshRenderer mesh once the file is loaded.
void registerPlatformComponents(ComponentRegistry& registry);

}  // namespace platform
