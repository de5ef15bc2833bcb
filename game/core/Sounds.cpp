/*
 * Looks the audio manager up on each call, so a missing one yields an empty handle, which Stop
 * accepts.
 */
#include "game/core/Sounds.hpp"

#include "platform/audio/AudioManager.hpp"

namespace game {

platform::SoundHandle Sounds::Play(const platform::Engine& engine, const std::string& group) {
  auto* audio = engine.findSystem<platform::AudioManager>();
  return audio ? audio->play(group, 1) : platform::SoundHandle{};
}

void Sounds::Stop(const platform::Engine& engine, platform::SoundHandle handle) {
  auto* audio = engine.findSystem<platform::AudioManager>();
  if (audio && handle) audio->stop(handle);
}

}  // namespace game
