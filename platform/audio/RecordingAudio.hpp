#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.hpp"

namespace platform {

struct AudioEvent {
  enum class Kind { Play, Stop, Mute, Unmute, MusicPlay, MusicStop, MusicFinished, Pause, Resume };
  Kind kind;
  std::string name;  // sound group, or music clip
  float volume = 0;
  SoundHandle handle;
  std::uint64_t frame = 0;  // frames begun when it happened
  bool muted = false;       // made while muted (a play then is recorded but silent)
};

// Silent audio for tests and headless runs: records the calls in order, the latest kKeptEvents
// of them (a long headless run must not grow without end; the trace hears every call as it
// happens). Plays made while muted are recorded with `muted` set, and `playedGroups()` leaves them
// out, so a test can tell that a sound was asked for but not heard. Sounds play until stopped (or
// until kKeptEvents newer ones play); music until `finishMusic()`.
class RecordingAudio : public AudioManager {
 public:
  static constexpr std::size_t kKeptEvents = 4096;

  SoundHandle play(const std::string& group, float volume = 1) override;
  void stop(SoundHandle handle) override;
  bool isPlaying(SoundHandle handle) const override;
  void setMuted(bool muted) override;
  bool muted() const override { return muted_; }
  void pauseAll() override;
  void resumeAll() override;
  void beginFrame(float dt) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  // The groups heard, in play order (muted plays left out).
  std::vector<std::string> playedGroups() const;
  void clear() { events_.clear(); }
  // Lets the current music clip reach its end; its playlist hears it at the next frame.
  void finishMusic() { musicEnded_ = true; }

 protected:
  bool startMusic(const std::string& clip) override;
  void stopMusic() override;
  bool musicEnded() override;

 private:
  void record(AudioEvent::Kind kind, std::string name = {}, float volume = 0, SoundHandle h = {});

  std::vector<AudioEvent> events_;
  std::map<std::uint64_t, std::string> playing_;  // by handle: the group
  std::uint64_t nextId_ = 1;
  std::uint64_t frame_ = 0;
  bool muted_ = false;
  bool musicEnded_ = false;
};

}  // namespace platform
