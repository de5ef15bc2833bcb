/*
 * Registers one SDL event type on first use and queues otherwise blank events of it.
 */
#include "platform/services/SdlLoopWake.hpp"

#include <SDL.h>

namespace platform {

std::uint32_t loopWakeEventType() {
  static const std::uint32_t type = SDL_RegisterEvents(1);
  return type;
}

void pushLoopWake() {
  SDL_Event event{};
  event.type = loopWakeEventType();
  SDL_PushEvent(&event);
}

}  // namespace platform
