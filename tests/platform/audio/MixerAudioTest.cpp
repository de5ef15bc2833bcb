/*
 * Runs the SDL_mixer player against small WAV files and a JSON manifest written to a temporary
 * folder, and looks at the result both through its handles and through SDL_mixer's own channel and
 * music state. The groups of the manifest give sound effects, its music entries give clips for a
 * named playlist. Errors in the files are read back from captured log lines, each expected once.
 * Where a test depends on per-frame work, it calls beginFrame itself or runs an engine that owns
 * the player.
 */
#include "platform/audio/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/audio/TestSounds.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/SdlLoopWake.hpp"

namespace platform {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: a product of 38.4 gives 38 and 38.6 gives
// 39.
const int kMusicMixVolume = static_cast<int>(MixerAudio::kMusicVolume * MIX_MAX_VOLUME + 0.5f);

// Each test gets its own folder, which outlives the players made in the test body. The files
// missing.wav and gone.ogg are named in the manifest but not written, for the tests of missing
// files.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    std::filesystem::create_directories(folder.path() / "sfx");
    test::writeSineWav(folder.path() / "sfx/click-1.wav", 2);
    test::writeSineWav(folder.path() / "sfx/click-2.wav", 2);
    test::writeSineWav(folder.path() / "8.wav", 3);
    test::writeSineWav(folder.path() / "short.wav", 0.05f);
    // The temporary stream closes at the end of this statement, so the manifest is complete on
    // disk before a test reads it.
    std::ofstream(manifest()) << R"({
      "groups": { "click": ["sfx/click-1.wav", "sfx/click-2.wav"],
                  "hum": { "files": ["sfx/click-1.wav"], "loop": true },
                  "broken": ["sfx/click-1.wav", "sfx/missing.wav"] },
      "music": { "8": "8.wav", "short": "short.wav", "gone": "gone.ogg" } })";
  }
  void TearDown() override { log::setQuiet(false); }
  std::string manifest() const { return (folder.path() / "manifest.json").string(); }

  test::TempFolder folder;
};

TEST_F(MixerAudioTest, StopsTheSoundBehindItsHandle) {
  MixerAudio audio(manifest(), 1);
  ASSERT_TRUE(audio.hasDevice());
  const SoundHandle a = audio.play("click");
  const SoundHandle b = audio.play("click");
  ASSERT_TRUE(a);
  // Two plays of one group need separate handles, or stopping the first would end both.
  EXPECT_NE(a, b);
  audio.stop(a);
  EXPECT_FALSE(audio.isPlaying(a));
  EXPECT_TRUE(audio.isPlaying(b));
}

TEST_F(MixerAudioTest, StaleHandleLeavesTheChannelsNextSoundAlone) {
  MixerAudio audio(manifest(), 1);
  const SoundHandle stale = audio.play("click");
  audio.stop(stale);
  const SoundHandle fresh = audio.play("click");  // reuses the freed channel
  // The stale handle may point at the channel that now carries the fresh sound, so a stop has to
  // tell the two plays apart and not go by channel alone.
  audio.stop(stale);
  // A default handle stands for no sound, and stopping it must touch nothing.
  audio.stop(SoundHandle{});
  EXPECT_TRUE(audio.isPlaying(fresh));
}

TEST_F(MixerAudioTest, EveryPlayGetsAChannelBeyondTheFirstAllocation) {
  MixerAudio audio(manifest(), 1);
  std::vector<SoundHandle> handles;
  // "hum" loops, so no play ends by itself before the check. Forty is more than the 8 channels
  // SDL_mixer opens with by default, and a looping group is not cut down to its newest voices as a
  // one-shot group is.
  for (int i = 0; i < 40; ++i) handles.push_back(audio.play("hum"));
  for (const auto& h : handles) EXPECT_TRUE(audio.isPlaying(h));
}

TEST_F(MixerAudioTest, PlaysPickAmongTheVariations) {
  MixerAudio audio(manifest(), 1);
  for (int i = 0; i < 40; ++i) audio.play("click");
  // Collects the decoded sound behind each channel still playing; the set folds repeats, so 2
  // means that both files of the group were picked.
  std::set<Mix_Chunk*> chunks;
  // Passing -1 asks for the number of channels without changing it.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) chunks.insert(Mix_GetChunk(c));
  EXPECT_EQ(chunks.size(), 2u);
}

TEST_F(MixerAudioTest, PlaysAtTheAskedVolume) {
  MixerAudio audio(manifest(), 1);
  audio.play("click", 0.5f);
  // Stays -1 if no channel is playing, so a play that failed cannot pass the check.
  int volume = -1;
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) volume = Mix_Volume(c, -1);
  EXPECT_EQ(volume, MIX_MAX_VOLUME / 2);
}

TEST_F(MixerAudioTest, MuteSilencesSoundsAndMusicUntilUnmuted) {
  MixerAudio audio(manifest(), 1);
  audio.setMuted(true);
  // A sound started while muted still gets a live handle: muting lowers the volumes but does not
  // refuse or stop plays.
  const SoundHandle h = audio.play("hum");
  EXPECT_TRUE(audio.muted());
  EXPECT_TRUE(audio.isPlaying(h));
  // The argument -1 reads a volume without setting it.
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio.setMuted(false);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), kMusicMixVolume);
}

TEST_F(MixerAudioTest, MusicSitsBelowTheEffects) {
  MixerAudio audio(manifest(), 1);
  audio.playlist("Music").play("8");
  EXPECT_EQ(Mix_VolumeMusic(-1), kMusicMixVolume);
  // SDL_mixer's full volume is 128, so the music must stay below 64.
  EXPECT_LT(kMusicMixVolume, MIX_MAX_VOLUME / 2);
}

// A crash asks for one sound per hook; the group sounds a few voices at once, the newest ones.
TEST_F(MixerAudioTest, AOneShotGroupSoundsAtMostAFewVoicesTheNewest) {
  MixerAudio audio(manifest(), 1);
  // Started first and in another group, so it would be the oldest voice to go if the limit were
  // counted over all groups.
  const SoundHandle hum = audio.play("hum");
  std::vector<SoundHandle> clicks;
  for (int i = 0; i < 24; ++i) clicks.push_back(audio.play("click"));
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    ASSERT_TRUE(clicks[i]);
    // With a limit of 4, for example, clicks 20 to 23 must still sound: 20 + 4 reaches 24, while
    // 19 + 4 does not. Adding on the left also keeps the unsigned arithmetic from going below
    // zero.
    EXPECT_EQ(audio.isPlaying(clicks[i]), i + MixerAudio::kVoicesPerGroup >= clicks.size()) << i;
  }
  int playing = 0;
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c) playing += Mix_Playing(c);
  // The one extra is the looping hum.
  EXPECT_EQ(playing, MixerAudio::kVoicesPerGroup + 1);
  EXPECT_TRUE(audio.isPlaying(hum));
}

TEST_F(MixerAudioTest, MissingFileNamesFileAndGroupOnceAndSilencesTheGroup) {
  // The capture must exist before the player, which reports missing files while it is being
  // constructed.
  log::Capture capture;
  MixerAudio audio(manifest(), 1);
  std::vector<std::string> errors;
  for (const auto& line : capture.lines())
    if (line.find("missing.wav") != std::string::npos) errors.push_back(line);
  // Stops the test here on a wrong count, since the next line reads the first element.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"broken\""), std::string::npos);
  // One missing file silences the whole group, even though its other file exists; "click" uses
  // that same file and still plays.
  EXPECT_FALSE(audio.play("broken"));
  EXPECT_TRUE(audio.play("click"));
}

// Sounds are decoded a group a frame after the first (in name order here: "click", then
// "garbled"), so a file that does not decode is named when its turn comes, once.
TEST_F(MixerAudioTest, UndecodableFileNamesFileAndGroupOnceWhenItsTurnComes) {
  std::ofstream(folder.path() / "sfx/garbled.wav") << "RIFF, but not a sound";
  // Replaces the fixture's manifest; this has to happen before the player is constructed.
  std::ofstream(manifest()) << R"({ "groups": { "garbled": ["sfx/click-1.wav", "sfx/garbled.wav"],
                                               "click": ["sfx/click-1.wav"] } })";
  log::Capture capture;
  MixerAudio audio(manifest(), 1);
  const auto garbledLines = [&] {
    return std::count_if(capture.lines().begin(), capture.lines().end(), [](const auto& l) {
      return l.find("garbled.wav") != std::string::npos && l.find("\"garbled\"") != std::string::npos;
    });
  };
  // The first frame decodes nothing and the second takes "click", so the bad file is not reached
  // until the third call below.
  audio.beginFrame(0);
  audio.beginFrame(0);
  EXPECT_EQ(garbledLines(), 0);
  audio.beginFrame(0);
  EXPECT_EQ(garbledLines(), 1);
  EXPECT_FALSE(audio.play("garbled"));
  EXPECT_TRUE(audio.play("click"));
  // A further frame must not try the failed group again and log it twice.
  audio.beginFrame(0);
  EXPECT_EQ(garbledLines(), 1);
}

// Asked for before its turn, a group is decoded there and then.
TEST_F(MixerAudioTest, UndecodableGroupAskedForAtOnceIsNamedOnceAndSilent) {
  std::ofstream(folder.path() / "sfx/garbled.wav") << "RIFF, but not a sound";
  std::ofstream(manifest()) << R"({ "groups": { "garbled": ["sfx/garbled.wav"] } })";
  log::Capture capture;
  MixerAudio audio(manifest(), 1);
  // The file exists, so construction has nothing to report; its content is first looked at by the
  // play below.
  EXPECT_FALSE(capture.contains("garbled.wav"));
  EXPECT_FALSE(audio.play("garbled"));
  EXPECT_TRUE(capture.contains("garbled.wav"));
  // The failure is remembered: a second play is refused without another log line.
  EXPECT_FALSE(audio.play("garbled"));
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const auto& l) { return l.find("garbled.wav") != std::string::npos; }),
            1);
}

TEST_F(MixerAudioTest, MissingMusicFileNamesFileAndClip) {
  log::Capture capture;
  MixerAudio audio(manifest(), 1);
  EXPECT_TRUE(capture.contains("gone.ogg"));
  EXPECT_TRUE(capture.contains("\"gone\""));
  audio.playlist("Music").play("gone");
  EXPECT_FALSE(audio.playlist("Music").hasClip());
}

TEST_F(MixerAudioTest, PlaylistHoldsItsClipUntilStopped) {
  Engine engine;
  auto& audio = engine.addSystem<MixerAudio>(manifest(), 1);
  MusicPlaylist& music = audio.playlist("Music");
  music.play("8");
  // A frame must not let go of a clip that is still sounding; this one lasts 3 seconds.
  engine.runFrame(1.f / 60);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_TRUE(music.hasClip());
  EXPECT_EQ(music.currentClip(), "8");
  music.stop();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(music.hasClip());
}

TEST_F(MixerAudioTest, PauseAllKeepsMusicHeld) {
  MixerAudio audio(manifest(), 1);
  const SoundHandle h = audio.play("hum");
  audio.playlist("Music").play("8");
  audio.pauseAll();
  // With -1, SDL_mixer returns how many channels are paused.
  EXPECT_TRUE(Mix_Paused(-1) > 0);
  EXPECT_TRUE(Mix_PausedMusic());
  // This frame must not take the paused music for finished and drop the clip.
  audio.beginFrame(0);
  EXPECT_TRUE(audio.playlist("Music").hasClip());
  audio.resumeAll();
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(audio.isPlaying(h));
}

TEST_F(MixerAudioTest, UnknownGroupPlaysNothing) {
  log::Capture capture;
  MixerAudio audio(manifest(), 1);
  EXPECT_FALSE(audio.play("nope"));
  // Asked a second time so that the count below shows one log line per unknown name, not per play.
  audio.play("nope");
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const auto& l) { return l.find("\"nope\"") != std::string::npos; }),
            1);
}

// The music's end wakes a frame loop resting in SDL_WaitEventTimeout. (Not timed: a failure
// waits out the 30 s and finds no wake.)
TEST_F(MixerAudioTest, TheMusicsEndWakesARestingLoop) {
  MixerAudio audio(manifest(), 1);
  ASSERT_TRUE(audio.hasDevice());
  audio.playlist("Music").play("short");
  bool woken = false;
  SDL_Event event;
  // Other SDL events are read and skipped. A timeout returns 0 and ends the loop with no wake
  // found. No frame of the player runs here, so the wake has to come from the end of the music
  // itself.
  while (!woken && SDL_WaitEventTimeout(&event, 30000))
    woken = event.type == loopWakeEventType();
  EXPECT_TRUE(woken);
}

}  // namespace
}  // namespace platform
