/*
 * Fetches the audio system from the engine on each call and keeps no pointer.
 */
#include "platform/audio/AudioManagerObject.hpp"

namespace platform {

AudioManager& AudioManagerObject::audio() const { return engine().system<AudioManager>(); }

}  // namespace platform
