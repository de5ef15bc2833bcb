#pragma once
#include <string>

#include "platform/audio/SoundHandle.hpp"

namespace platform {
class Engine;
}

namespace game {

// The puzzle's sounds, through the engine's audio manager at full volume. Callers decide
// whether the main scene is present; without an audio system nothing plays.
class Sounds {
 public:
  static platform::SoundHandle Play(const platform::Engine& engine, const std::string& group);
  // Stops a recorded sound; an empty handle stops nothing.
  static void Stop(const platform::Engine& engine, platform::SoundHandle handle);
};

}  // namespace game
