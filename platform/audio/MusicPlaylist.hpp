#pragma once
#include <functional>
#include <string>

namespace platform {

class AudioManager;

// A music player addressed by name. All playlists share the one music stream: starting a clip on
// one takes the stream from any other, which then holds no clip. A clip that plays to its end is
// let go (hasClip() turns false), so the game can start the next song.
class MusicPlaylist {
 public:
  using FinishedCallback = std::function<void(const std::string& clip)>;

  MusicPlaylist(std::string name, AudioManager& audio) : name_(std::move(name)), audio_(audio) {}
  MusicPlaylist(const MusicPlaylist&) = delete;
  MusicPlaylist& operator=(const MusicPlaylist&) = delete;

  const std::string& name() const { return name_; }
  // Starts `clip` from its beginning; an unknown or unloadable clip leaves the playlist empty.
  void play(const std::string& clip);
  void stop();
  // Whether its active source holds a clip (playing or paused).
  bool hasClip() const { return !clip_.empty(); }
  // Empty when it holds none.
  const std::string& currentClip() const { return clip_; }
  // Called (on the main thread, at the start of a frame) when a clip has played to its end.
  void setOnFinished(FinishedCallback callback) { onFinished_ = std::move(callback); }

 private:
  friend class AudioManager;
  void release(bool finished);

  std::string name_;
  AudioManager& audio_;
  std::string clip_;
  FinishedCallback onFinished_;
};

}  // namespace platform
