/*
 * Looks up the scene's audio object on each call and works on its playlist; without that object
 * nothing plays and IsPlaying() is false.
 */
#include "game/ui/MusicPlayer.hpp"

#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/Engine.hpp"

namespace game {

namespace {
constexpr const char* kStartUpSong = "8";

platform::MusicPlaylist* playlistOf(const platform::Engine& engine) {
  auto* audio = engine.findFirst<platform::AudioManagerObject>();
  return audio ? &audio->playlist() : nullptr;
}
}  // namespace

void MusicPlayer::onFirstFrame() {
  if (platform::MusicPlaylist* playlist = playlistOf(engine())) playlist->play(kStartUpSong);
}

bool MusicPlayer::IsPlaying() const {
  platform::MusicPlaylist* playlist = playlistOf(engine());
  return playlist && playlist->hasClip();
}

void MusicPlayer::PlayMusic() {
  platform::MusicPlaylist* playlist = playlistOf(engine());
  if (!playlist || songs.empty() || IsPlaying()) return;
  playlist->play(songs[static_cast<std::size_t>(songNumber)]);
  // Wraps round: with three songs the index runs 0, 1, 2, 0. It moves on whether or not the clip
  // started.
  songNumber = (songNumber + 1) % static_cast<int>(songs.size());
}

}  // namespace game
