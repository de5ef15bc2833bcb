#pragma once
#include <string>

#include "platform/audio/AudioManager.hpp"
#include "platform/core/Component.hpp"

namespace platform {

// Marks the audio manager's object in the main scene (the game looks for it to know that the main
// scene is loaded) and leads to the engine's audio system.
class AudioManagerObject : public Component {
 public:
  // The name the music playlist is addressed by; set in the scene.
  std::string playlistName = "Music";

  // The engine's audio system; the app always adds one before loading the main scene.
  AudioManager& audio() const;
  MusicPlaylist& playlist() const { return audio().playlist(playlistName); }
};

}  // namespace platform
