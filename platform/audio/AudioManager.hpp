#pragma once
#include <functional>
#include <map>
#include <string_view>
#include <memory>
#include <string>

#include "platform/audio/MusicPlaylist.hpp"
#include "platform/audio/SoundHandle.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

// Plays sound groups by name and music through named playlists. An engine system: it checks at
// the start of each frame whether the music has ended. Find it with engine.findSystem<AudioManager>().
class AudioManager : public EngineSystem {
 public:
  // Plays one variation of `group` at `volume` (0..1). An unknown group plays nothing and returns
  // an empty handle. While muted the sound still starts, silently, and its handle works.
  virtual SoundHandle play(const std::string& group, float volume = 1) = 0;
  // Stops the variation behind `handle`; harmless if it has ended or was never played.
  virtual void stop(SoundHandle handle) = 0;
  virtual bool isPlaying(SoundHandle handle) const = 0;

  // Silences every sound and the music; unmuting restores their volumes.
  virtual void setMuted(bool muted) = 0;
  virtual bool muted() const = 0;

  // For the app going to the background.
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;

  // Hears what a player would hear start and stop (the trace): "sound", "sound stopped",
  // "music", "music stopped", "muted", "unmuted", each with a group or clip name.
  using Observer = std::function<void(std::string_view what, std::string_view name)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // The playlist with this name, made on first use.
  MusicPlaylist& playlist(const std::string& name);

  void beginFrame(float dt) override;

 protected:
  friend class MusicPlaylist;
  // Starts the one music stream with `clip`; false if it cannot be played.
  virtual bool startMusic(const std::string& clip) = 0;
  virtual void stopMusic() = 0;
  // Polled each frame while a playlist holds a clip.
  virtual bool musicEnded() = 0;
  // The playlist that holds the music stream, if any.
  MusicPlaylist* activePlaylist() const { return active_; }
  void notify(std::string_view what, std::string_view name = {}) const {
    if (observer_) observer_(what, name);
  }

 private:
  void startOn(MusicPlaylist& playlist, const std::string& clip);
  void stopOn(MusicPlaylist& playlist);

  std::map<std::string, std::unique_ptr<MusicPlaylist>, std::less<>> playlists_;
  MusicPlaylist* active_ = nullptr;
  Observer observer_;
};

}  // namespace platform
