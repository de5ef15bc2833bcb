/*
 * Plays effects and music through SDL_mixer, with files named by a JSON manifest. The constructor
 * opens the device and records the paths; sounds are decoded later, by beginFrame one group at a
 * time or by play when one is needed sooner. A play picks a variation and a channel, then returns
 * a handle that later calls check against that channel's generation. Music uses a separate single
 * stream. Without a device open_ stays false and the calls that would reach the mixer return
 * early.
 */
#include "platform/audio/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/services/SdlLoopWake.hpp"

namespace platform {
namespace {

constexpr int kInitialChannels = 16;

// The channel is stored plus one, so a low half of zero means no channel. Channel 2 at generation
// 5 gives 5 in the high half and 3 in the low half.
std::uint64_t packHandle(int channel, std::uint32_t generation) {
  return (std::uint64_t{generation} << 32) | static_cast<std::uint32_t>(channel + 1);
}

// Compares JSON values instead of converting, so a "loop" that is a number or a string counts as
// false rather than throwing. A plain list of files never loops.
bool loops(const nlohmann::json& entry) {
  return entry.is_object() && entry.value("loop", nlohmann::json(false)) == true;
}

// Adding 0.5 rounds to the nearest step: 0.25 of 128 gives 32.5, cut to 32.
int mixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Float samples sum past full scale without wrapping or clamping, for the limiter to bring back.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) == 0) return true;
  // Undoes the initialisation, so that openDevice can try again with another driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

MixerAudio::MixerAudio(const std::string& manifestPath, std::uint32_t seed) : random_(seed) {
  open_ = openDevice();
  if (!open_) return;
  Mix_AllocateChannels(kInitialChannels);
  channels_.resize(kInitialChannels);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // limitMix reads the stream as floats, so it is installed only if the device really opened in
  // that format.
  if (format == AUDIO_F32SYS) {
    limiter_ = std::make_unique<PeakLimiter>(channels, frequency);
    Mix_SetPostMix(&MixerAudio::limitMix, limiter_.get());
  }
  Mix_VolumeMusic(mixVolume(kMusicVolume));
  loadManifest(manifestPath);
  // Must follow loadManifest: while the map is empty, begin() equals end() and beginFrame would
  // find nothing to decode.
  nextToDecode_ = groups_.begin();
  // On the audio thread, where no SDL_mixer call may be made; the next frame sees it ended.
  Mix_HookMusicFinished(pushLoopWake);
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HookMusicFinished(nullptr);
  // The audio thread must let go of the limiter before the member is destroyed, and playback must
  // halt before its chunks and music are freed.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, group] : groups_)
    for (Mix_Chunk* chunk : group.variations) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// With no sound card SDL's default driver fails and does not fall back by itself.
bool MixerAudio::openDevice() {
  if (openMixer()) return true;
  // Saved now because the second attempt may overwrite SDL's error text.
  const std::string firstError = SDL_GetError();
  // Override priority lets the hint win over a driver chosen in the environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (openMixer()) {
    log::warning("Audio: no sound device (" + firstError + "), playing to the dummy driver");
    return true;
  }
  log::warning("Audio: no sound device (" + firstError + "), running silent");
  return false;
}

// An unreadable manifest leaves both tables empty; a bad entry is logged and skipped while the
// rest still load.
void MixerAudio::loadManifest(const std::string& path) {
  const RegularFileRead read = readRegularFile(path, kMaxConfigFileBytes);
  if (!read.ok()) {
    log::error("Audio: cannot read manifest " + path + " (" + read.problem() + ")");
    return;
  }
  const nlohmann::json manifest = nlohmann::json::parse(read.text, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) {
    log::error("Audio: manifest " + path + " is not a JSON object");
    return;
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const nlohmann::json groups = manifest.value("groups", nlohmann::json::object());
  const nlohmann::json music = manifest.value("music", nlohmann::json::object());
  for (const auto& [name, entry] : groups.items()) {
    // An entry is either a plain list or an object with "files"; an object without it yields null
    // and fails the check below.
    const nlohmann::json& files = entry.is_object() ? entry.value("files", nlohmann::json()) : entry;
    if (!files.is_array() || files.empty() ||
        !std::all_of(files.begin(), files.end(), [](const auto& f) { return f.is_string(); })) {
      log::error("Audio: group \"" + name + "\" in " + path + " needs a list of files");
      continue;
    }
    addGroup(name, files.get<std::vector<std::string>>(), loops(entry), folder.string());
  }
  for (const auto& [clip, file] : music.items()) {
    const std::filesystem::path full = folder / (file.is_string() ? file.get<std::string>() : "");
    if (!file.is_string() || !std::filesystem::is_regular_file(full)) {
      log::error("Audio: missing music file " + full.string() + " for clip \"" + clip + "\"");
      continue;
    }
    musicFiles_[clip] = full.string();
  }
}

// A group with a missing or broken variation plays nothing rather than a lopsided mix. Missing
// files are found here, at once; files that do not decode when they are decoded.
void MixerAudio::addGroup(const std::string& name, const std::vector<std::string>& files,
                          bool loop, const std::string& folder) {
  Group group{{}, loop, {}, false};
  for (const auto& file : files) {
    const std::string full = (std::filesystem::path(folder) / file).string();
    if (!std::filesystem::is_regular_file(full)) {
      log::error("Audio: cannot load " + full + " for group \"" + name + "\": no such file");
      return;
    }
    group.files.push_back(full);
  }
  // Reached only when every file exists, so a group is never stored with part of its list.
  groups_[name] = std::move(group);
}

const std::vector<Mix_Chunk*>& MixerAudio::decoded(const std::string& name, Group& group) {
  if (group.decoded) return group.variations;
  // Set before the work, so a group that fails is not loaded and logged again at each play.
  group.decoded = true;
  for (const auto& file : group.files) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      log::error("Audio: cannot load " + file + " for group \"" + name + "\": " + Mix_GetError());
      for (Mix_Chunk* loaded : group.variations) Mix_FreeChunk(loaded);
      group.variations.clear();
      break;
    }
    group.variations.push_back(chunk);
  }
  return group.variations;
}

void MixerAudio::beginFrame(float dt) {
  AudioManager::beginFrame(dt);
  // exchange returns the old flag, so the first call only sets it. With three groups, the second,
  // third and fourth frames take one each; a group that play has already decoded just uses up its
  // turn.
  if (!std::exchange(firstFrameBegun_, true) || nextToDecode_ == groups_.end()) return;
  decoded(nextToDecode_->first, nextToDecode_->second);
  ++nextToDecode_;
}

double MixerAudio::restFor() const {
  // Zero keeps the loop from resting while groups are still waiting to be decoded.
  if (!firstFrameBegun_ || nextToDecode_ != groups_.end()) return 0;
  return AudioManager::restFor();
}

SoundHandle MixerAudio::play(const std::string& group, float volume) {
  if (!open_) return {};
  auto it = groups_.find(group);
  const std::vector<Mix_Chunk*>* found = it == groups_.end() ? nullptr : &decoded(it->first, it->second);
  if (!found || found->empty()) {
    // insert reports true only for a new name, so a missing group is logged once, not at every
    // play.
    if (warnedGroups_.insert(group).second)
      log::warning("Audio: no sound group \"" + group + "\"");
    return {};
  }
  const auto& variations = *found;
  std::uniform_int_distribution<std::size_t> pick(0, variations.size() - 1);
  Mix_Chunk* chunk = variations[pick(random_)];
  const int replaced = it->second.loop ? -1 : voiceToReplace(group);
  if (replaced >= 0) Mix_HaltChannel(replaced);
  const int channel = replaced >= 0 ? playOn(replaced, chunk, 0, volume)
                                    : playOnFreeChannel(chunk, it->second.loop ? -1 : 0, volume);
  if (channel < 0) return {};
  channels_[channel].group = group;
  channels_[channel].started = ++plays_;
  if (!muted_) notify("sound", group);
  // Raising the generation makes older handles to this channel stale, so their owners cannot stop
  // the new sound.
  return {packHandle(channel, ++channels_[channel].generation)};
}

int MixerAudio::playOnFreeChannel(Mix_Chunk* chunk, int loops, float volume) {
  auto free = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) {
    return !Mix_Playing(static_cast<int>(&c - channels_.data()));
  });
  if (free == channels_.end()) {
    const std::size_t used = channels_.size();
    channels_.resize(used * 2);
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
    // resize invalidates the iterator, so it is found again by index: growing from 16 to 32
    // channels, the first new one is 16.
    free = channels_.begin() + static_cast<std::ptrdiff_t>(used);
  }
  return playOn(static_cast<int>(free - channels_.begin()), chunk, loops, volume);
}

int MixerAudio::playOn(int channel, Mix_Chunk* chunk, int loops, float volume) {
  // A channel keeps its last volume, so the new one is set before the sound starts.
  Mix_Volume(channel, mixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loops) < 0) {
    log::error(std::string("Audio: cannot play on channel: ") + Mix_GetError());
    return -1;
  }
  return channel;
}

int MixerAudio::voiceToReplace(const std::string& group) const {
  int voices = 0, oldest = -1;
  for (int c = 0; c < static_cast<int>(channels_.size()); ++c) {
    // A channel keeps its group name after its sound ends, so only those still playing count. If
    // four voices started as plays 7, 9, 12 and 15, the channel of play 7 is returned.
    if (channels_[c].group != group || !Mix_Playing(c)) continue;
    ++voices;
    if (oldest < 0 || channels_[c].started < channels_[oldest].started) oldest = c;
  }
  return voices >= kVoicesPerGroup ? oldest : -1;
}

// Runs on the audio thread. SDL gives the length in bytes: 8192 bytes are 2048 float samples.
void MixerAudio::limitMix(void* limiter, unsigned char* stream, int bytes) {
  static_cast<PeakLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                              static_cast<std::size_t>(bytes) / sizeof(float));
}

int MixerAudio::channelOf(SoundHandle handle) const {
  const int channel = static_cast<int>(handle.id & 0xffffffffu) - 1;
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return -1;
  // A mismatch means the channel has since been given to a later play.
  if (channels_[channel].generation != static_cast<std::uint32_t>(handle.id >> 32)) return -1;
  return channel;
}

void MixerAudio::stop(SoundHandle handle) {
  const int channel = channelOf(handle);
  if (channel < 0 || !Mix_Playing(channel)) return;
  Mix_HaltChannel(channel);
  if (!muted_) notify("sound stopped", channels_[channel].group);
}

bool MixerAudio::isPlaying(SoundHandle handle) const {
  const int channel = channelOf(handle);
  return channel >= 0 && Mix_Playing(channel);
}

void MixerAudio::setMuted(bool muted) {
  muted_ = muted;
  // The flag and the notice come before the device check, so muting is also tracked when running
  // silent.
  notify(muted ? "muted" : "unmuted");
  if (!open_) return;
  Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
  Mix_VolumeMusic(muted ? 0 : mixVolume(kMusicVolume));
}

void MixerAudio::pauseAll() {
  if (!open_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
  if (!open_) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

bool MixerAudio::startMusic(const std::string& clip) {
  if (!open_) return false;
  // The current music stops first, so an unknown clip leaves silence, not the old song.
  stopMusic();
  auto it = musicFiles_.find(clip);
  if (it == musicFiles_.end()) {
    log::warning("Audio: no music clip \"" + clip + "\"");
    return false;
  }
  music_ = Mix_LoadMUS(it->second.c_str());
  // Zero loops plays the clip once, so that musicEnded can turn true.
  if (!music_ || Mix_PlayMusic(music_, 0) < 0) {
    log::error("Audio: cannot play " + it->second + " for clip \"" + clip + "\": " + Mix_GetError());
    stopMusic();
    return false;
  }
  return true;
}

void MixerAudio::stopMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

// SDL_mixer counts paused music as playing, so pauseAll does not end the song.
bool MixerAudio::musicEnded() { return !Mix_PlayingMusic(); }

}  // namespace platform
