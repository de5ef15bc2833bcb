/*
 * Checks the order in which background songs and one-shot sounds start. Each test builds a world
 * without a level manager, fills in the component's list before finishScene, then runs frames and
 * reads back what the recording audio noted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/MusicPlayer.hpp"
#include "game/ui/PlaySound.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

// The main scene's sounds without its level flow.
const WorldOptions kNoLevelManager = cameraOnly();

std::vector<std::string> songsStarted(const platform::RecordingAudio& audio) {
  std::vector<std::string> songs;
  for (const platform::AudioEvent& e : audio.events())
    if (e.kind == platform::AudioEvent::Kind::MusicPlay) songs.push_back(e.name);
  return songs;
}

TEST(MusicPlayerTest, StartUpSongThenTheListInOrderOnlyWhenNoneIsPlaying) {
  TestWorld world(kNoLevelManager);
  auto& player = world.main.createObject("Music").addComponent<MusicPlayer>();
  player.songs = {"a", "b", "c"};
  world.engine.finishScene(world.main);
  world.frame();
  player.PlayMusic();  // "8" still plays: nothing new
  // Four rounds over a list of three: a, b, c, then a again, so the wrap is covered. The end of a
  // song is noticed only in a frame, hence the frame between finishMusic and the check.
  for (int level = 0; level < 4; ++level) {
    world.audio.finishMusic();
    world.frame();
    EXPECT_FALSE(player.IsPlaying());
    player.PlayMusic();
    EXPECT_TRUE(player.IsPlaying());
  }
  EXPECT_EQ(songsStarted(world.audio), (std::vector<std::string>{"8", "a", "b", "c", "a"}));
}

TEST(PlaySoundTest, PlaysItsGroupsInOrderOnItsFirstFrame) {
  TestWorld world(kNoLevelManager);
  auto& sounds = world.main.createObject("Jingle").addComponent<PlaySound>();
  sounds.soundName = {"level-finish", "menu-click"};
  world.engine.finishScene(world.main);
  EXPECT_TRUE(world.sounds().empty());
  world.frame();
  // A second frame shows that the sounds are not played again.
  world.frame();
  EXPECT_EQ(world.sounds(), (std::vector<std::string>{"level-finish", "menu-click"}));
}

}  // namespace
}  // namespace game::testing
