/*
 * Plays the shipped sound groups and music clips by name through the real mixer, so a missing or
 * undecodable file, or a name absent from the manifest, fails here. The lists are kept by hand: a
 * name added to the game is covered only once it is added here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/MixerAudio.hpp"
#include "platform/core/Log.hpp"

namespace platform {
namespace {

// Every group the game plays and every music clip it starts, as shipped in assets/audio.
const std::vector<std::string> kGroups = {
    "button-press",        "button-release",     "button-rotating-press", "button-rotating-release",
    "menu-click",          "lumo-a",             "lumo-b",                "lumo-c",
    "lumo-d",              "lumo-e",             "roll",                  "roll-finished",
    "roll-crash",          "roll-backwards",     "roll-backwards-end",    "connector-plug",
    "connector-connected", "connector-unplug",   "level-finish",          "level-swap-click",
    "level-swap-locked"};
const std::vector<std::string> kMusicClips = {"8", "1", "2", "3"};

// The root folder is compiled in, so the test does not depend on the directory it is run from.
std::string shippedManifest() { return std::string(TETHER_SOURCE_DIR) + "/assets/audio/manifest.json"; }

bool hasErrorLine(const log::Capture& capture) {
  // rfind with position 0 matches only at the start of a line, so "error: " further along does not
  // count.
  return std::any_of(capture.lines().begin(), capture.lines().end(),
                     [](const std::string& line) { return line.rfind("error: ", 0) == 0; });
}

TEST(ShippedSounds, EveryGroupLoadsAndPlays) {
  log::Capture capture;
  MixerAudio audio(shippedManifest(), 1);
  ASSERT_TRUE(audio.hasDevice());
  for (const auto& group : kGroups) {
    SCOPED_TRACE(group);
    // Playing a group decodes it there and then, so no frames are needed to bring its turn.
    const SoundHandle handle = audio.play(group);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(audio.isPlaying(handle));
  }
  EXPECT_FALSE(hasErrorLine(capture));
  EXPECT_FALSE(capture.contains("no sound group"));
}

TEST(ShippedSounds, EveryMusicClipStarts) {
  log::Capture capture;
  MixerAudio audio(shippedManifest(), 1);
  ASSERT_TRUE(audio.hasDevice());
  MusicPlaylist& music = audio.playlist("Music");
  for (const auto& clip : kMusicClips) {
    SCOPED_TRACE(clip);
    // Each clip replaces the one before without a stop. A clip that failed to start would not be
    // the current one.
    music.play(clip);
    EXPECT_EQ(music.currentClip(), clip);
  }
  EXPECT_FALSE(hasErrorLine(capture));
  EXPECT_FALSE(capture.contains("no music clip"));
}

}  // namespace
}  // namespace platform
