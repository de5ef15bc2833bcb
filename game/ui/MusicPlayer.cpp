#include "game/ui/MusicPlayer.hpp"

#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/Engine.hpp"

namespace game {

void MusicPlayer::PlayMusic() {
  auto* audio = engine().findFirst<platform::AudioManagerObject>();
  if (!audio || songs.empty()) return;
  platform::MusicPlaylist& playlist = audio->playlist();
  if (playlist.hasClip()) return;
  playlist.play(songs[static_cast<std::size_t>(songNumber)]);
  songNumber = (songNumber + 1) % static_cast<int>(songs.size());
}

}  // namespace game
