#pragma once

namespace platform {
class ComponentRegistry;
}

namespace content {

// Every component type a level scene holds, under the names scene files use.
void registerLevelSceneTypes(platform::ComponentRegistry& registry);

}  // namespace content
