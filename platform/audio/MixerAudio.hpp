#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// Audio over SDL2_mixer, from a manifest (assets/audio/manifest.json):
//   { "groups": { "roll": ["sfx/roll-1.wav", "sfx/roll-2.wav"],
//                 "connector-connected": { "files": ["sfx/hum.ogg"], "loop": true } },
//     "music":  { "8": "music/8.ogg" } }
// Paths are relative to the manifest's folder. Each play picks a variation at random and takes a
// free channel. If no audio device opens, even with SDL's dummy driver, it runs silent: plays
// return empty handles and music holds no clip.
class MixerAudio : public AudioManager {
 public:
  explicit MixerAudio(const std::string& manifestPath, std::uint32_t seed = std::random_device{}());
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  SoundHandle play(const std::string& group, float volume = 1) override;
  void stop(SoundHandle handle) override;
  bool isPlaying(SoundHandle handle) const override;
  void setMuted(bool muted) override;
  bool muted() const override { return muted_; }
  void pauseAll() override;
  void resumeAll() override;

  // False when running silent.
  bool hasDevice() const { return open_; }

 protected:
  bool startMusic(const std::string& clip) override;
  void stopMusic() override;
  bool musicEnded() override;

 private:
  struct Group {
    std::vector<Mix_Chunk*> variations;
    bool loop = false;
  };
  struct Channel {
    std::uint32_t generation = 0;
    std::string group;
  };

  bool openDevice();
  void loadManifest(const std::string& path);
  void loadGroup(const std::string& name, const std::vector<std::string>& files, bool loop,
                 const std::string& folder);
  int channelOf(SoundHandle handle) const;
  int playOnFreeChannel(Mix_Chunk* chunk, int loops, float volume);

  bool open_ = false;
  bool muted_ = false;
  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::string, std::less<>> musicFiles_;
  std::set<std::string, std::less<>> warnedGroups_;
  std::vector<Channel> channels_;
  _Mix_Music* music_ = nullptr;
  std::mt19937 random_;
};

}  // namespace platform
