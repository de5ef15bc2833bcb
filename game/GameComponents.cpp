/*
 * Fills one component registry by passing it to each area of the game in turn, from core to ui,
 * and keeps no state of its own.
 */
#include "game/GameComponents.hpp"

#include "game/camera/CameraComponents.hpp"
#include "game/core/CoreComponents.hpp"
#include "game/levels/LevelComponents.hpp"
#include "game/signals/SignalComponents.hpp"
#include "game/ui/UiComponents.hpp"

namespace game {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterSignalComponents(registry);
  RegisterCameraComponents(registry);
  RegisterLevelComponents(registry);
  RegisterUiComponents(registry);
}

}  // namespace game
