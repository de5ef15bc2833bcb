#pragma once
#include <cstdint>

namespace platform {

// Ends a frame loop's wait for SDL events (SDL_WaitEventTimeout), from any thread, by queueing
// an event of this type. Its own type, so that nothing else takes it for input.
std::uint32_t loopWakeEventType();
void pushLoopWake();

}  // namespace platform
