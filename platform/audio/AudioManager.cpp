/*
 * Lets at most one playlist hold the single music stream. startOn() hands the stream over,
 * stopOn() takes it back, and beginFrame() releases the holder once the music has run out.
 */
#include "platform/audio/AudioManager.hpp"

namespace platform {

MusicPlaylist& AudioManager::playlist(const std::string& name) {
  auto it = playlists_.find(name);
  if (it == playlists_.end())
    it = playlists_.emplace(name, std::make_unique<MusicPlaylist>(name, *this)).first;
  return *it->second;
}

void AudioManager::beginFrame(float /*dt*/) {
  if (!active_ || !musicEnded()) return;
  // Cleared before the callback so that it may start the next clip.
  MusicPlaylist* ended = active_;
  active_ = nullptr;
  ended->release(true);
}

void AudioManager::startOn(MusicPlaylist& playlist, const std::string& clip) {
  if (active_) {
    active_->release(false);
    active_ = nullptr;
  }
  // On failure no playlist is active, as the previous one has already been released.
  if (!startMusic(clip)) return;
  notify("music", clip);
  active_ = &playlist;
  playlist.clip_ = clip;
}

void AudioManager::stopOn(MusicPlaylist& playlist) {
  // A playlist that does not hold the stream cannot stop another's music.
  if (active_ != &playlist) return;
  stopMusic();
  notify("music stopped", playlist.currentClip());
  active_ = nullptr;
  playlist.release(false);
}

}  // namespace platform
