/*
 * Hands starting and stopping to the shared audio manager.
 */
#include "platform/audio/MusicPlaylist.hpp"

#include "platform/audio/AudioManager.hpp"

namespace platform {

void MusicPlaylist::play(const std::string& clip) { audio_.startOn(*this, clip); }

void MusicPlaylist::stop() { audio_.stopOn(*this); }

void MusicPlaylist::release(bool finished) {
  // Emptied before the callback, which may start another clip.
  std::string ended = std::move(clip_);
  clip_.clear();
  if (finished && onFinished_) onFinished_(ended);
}

}  // namespace platform
