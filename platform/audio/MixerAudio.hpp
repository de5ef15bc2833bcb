#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.hpp"
#include "platform/audio/PeakLimiter.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// Audio over SDL2_mixer, from a manifest (assets/audio/manifest.json):
//   { "groups": { "roll": ["sfx/roll-1.wav", "sfx/roll-2.wav"],
//                 "connector-connected": { "files": ["sfx/hum.ogg"], "loop": true } },
//     "music":  { "8": "music/8.ogg" } }
// Paths are relative to the manifest's folder. Each play picks a variation at random and takes a
// free channel. A one-shot group sounds at most kVoicesPerGroup at once: a further play takes the
// place of the group's oldest voice (a crash asks for a sound per hook, and two dozen copies of one
// sound only add loudness). Looping groups are held by their owners and never cut short. The mix is
// summed in floating point and limited under full scale, and the music sits below the effects. If no audio device opens, even with SDL's dummy driver, it runs silent: plays
// return empty handles and music holds no clip.
// Sounds are decoded after the start, one group a frame from the second frame on, so that the
// first frame is shown sooner; a group asked for before its turn is decoded there and then.
// (On the main thread: SDL's audio conversion and SDL_mixer's decoders set themselves up on
// first use without locks, so decoding beside the music's start is not safe.)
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
  void beginFrame(float dt) override;
  // Decoding sounds goes on frame by frame; the music's end wakes a resting loop (an SDL event).
  double restFor() const override;

  // False when running silent.
  bool hasDevice() const { return open_; }

  static constexpr int kVoicesPerGroup = 4;
  // The music's share of full volume (-12 dB): a tap's click is heard over it.
  static constexpr float kMusicVolume = 0.25f;

 protected:
  bool startMusic(const std::string& clip) override;
  void stopMusic() override;
  bool musicEnded() override;

 private:
  struct Group {
    std::vector<std::string> files;
    bool loop = false;
    std::vector<Mix_Chunk*> variations;  // empty when a variation would not decode
    bool decoded = false;
  };
  struct Channel {
    std::uint32_t generation = 0;
    std::string group;
    std::uint64_t started = 0;  // the play's number, oldest first
  };

  bool openDevice();
  void loadManifest(const std::string& path);
  void addGroup(const std::string& name, const std::vector<std::string>& files, bool loop,
                const std::string& folder);
  // The group's variations, decoded first if they are not yet; empty if they cannot be.
  const std::vector<Mix_Chunk*>& decoded(const std::string& name, Group& group);
  int channelOf(SoundHandle handle) const;
  int playOnFreeChannel(Mix_Chunk* chunk, int loops, float volume);
  int playOn(int channel, Mix_Chunk* chunk, int loops, float volume);
  // The oldest playing voice of `group` when it already sounds kVoicesPerGroup times, else -1.
  int voiceToReplace(const std::string& group) const;
  static void limitMix(void* limiter, unsigned char* stream, int bytes);

  bool open_ = false;
  bool muted_ = false;
  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::string, std::less<>> musicFiles_;
  std::set<std::string, std::less<>> warnedGroups_;
  std::vector<Channel> channels_;
  std::uint64_t plays_ = 0;
  std::unique_ptr<PeakLimiter> limiter_;  // touched by the audio thread only once installed
  _Mix_Music* music_ = nullptr;
  std::mt19937 random_;
  std::map<std::string, Group, std::less<>>::iterator nextToDecode_ = groups_.end();
  bool firstFrameBegun_ = false;
};

}  // namespace platform
