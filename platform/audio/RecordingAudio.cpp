/*
 * Stands in for playback by turning calls into entries of one event list, stamped with the current
 * frame number and mute state. Sounds also sit in a map from handle id to group, which play fills
 * and isPlaying reads. Music has just an end flag, consumed when polled.
 */
#include "platform/audio/RecordingAudio.hpp"

namespace platform {

SoundHandle RecordingAudio::play(const std::string& group, float volume) {
  // Ids count up from 1, so 0 stays the empty handle and the map's first entry is the oldest
  // sound.
  SoundHandle handle{nextId_++};
  // A real sound ends on its own; here the oldest of too many is taken as ended.
  if (playing_.size() >= kKeptEvents) playing_.erase(playing_.begin());
  playing_.emplace(handle.id, group);
  record(AudioEvent::Kind::Play, group, volume, handle);
  if (!muted_) notify("sound", group);
  return handle;
}

void RecordingAudio::stop(SoundHandle handle) {
  const auto it = playing_.find(handle.id);
  if (it != playing_.end()) {
    if (!muted_) notify("sound stopped", it->second);
    playing_.erase(it);
  }
  // Recorded even when the handle was not playing.
  record(AudioEvent::Kind::Stop, {}, 0, handle);
}

bool RecordingAudio::isPlaying(SoundHandle handle) const { return playing_.contains(handle.id); }

void RecordingAudio::setMuted(bool muted) {
  // Set before recording, so a Mute event is itself marked muted and an Unmute event is not.
  muted_ = muted;
  record(muted ? AudioEvent::Kind::Mute : AudioEvent::Kind::Unmute);
  notify(muted ? "muted" : "unmuted");
}

void RecordingAudio::pauseAll() { record(AudioEvent::Kind::Pause); }

void RecordingAudio::resumeAll() { record(AudioEvent::Kind::Resume); }

void RecordingAudio::beginFrame(float dt) {
  ++frame_;
  AudioManager::beginFrame(dt);
}

std::vector<std::string> RecordingAudio::playedGroups() const {
  std::vector<std::string> groups;
  for (const auto& e : events_)
    if (e.kind == AudioEvent::Kind::Play && !e.muted) groups.push_back(e.name);
  return groups;
}

bool RecordingAudio::startMusic(const std::string& clip) {
  // Drops a finish requested earlier, which would otherwise end this clip.
  musicEnded_ = false;
  record(AudioEvent::Kind::MusicPlay, clip, 1);
  return true;
}

void RecordingAudio::stopMusic() { record(AudioEvent::Kind::MusicStop, activePlaylist()->currentClip()); }

bool RecordingAudio::musicEnded() {
  if (!musicEnded_) return false;
  musicEnded_ = false;
  record(AudioEvent::Kind::MusicFinished, activePlaylist()->currentClip());
  return true;
}

void RecordingAudio::record(AudioEvent::Kind kind, std::string name, float volume, SoundHandle h) {
  // Dropping the older half at once keeps the cost per call constant.
  if (events_.size() >= kKeptEvents)
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kKeptEvents / 2));
  // At 4096 events the trim leaves 2048, and this one makes 2049.
  events_.push_back({kind, std::move(name), volume, h, frame_, muted_});
}

}  // namespace platform
