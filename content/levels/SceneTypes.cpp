/*
 * Passes the given registry on to the game, which adds its signal components to it.
 */
#include "content/levels/SceneTypes.hpp"

#include "game/signals/SignalComponents.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace content {

void registerLevelSceneTypes(platform::ComponentRegistry& registry) {
  game::RegisterSignalComponents(registry);
}

}  // namespace content
