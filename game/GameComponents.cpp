#include "game/GameComponents.hpp"

#include "game/core/CoreComponents.hpp"
#include "game/signals/SignalComponents.hpp"

namespace game {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterSignalComponents(registry);
}

}  // namespace game
