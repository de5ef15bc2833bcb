/*
 * Exercises the audio system that records calls instead of sounding them, which lets other code be
 * tested without a device. Plays, stops, mutes and music changes become events in call order,
 * while an observer hears them as they happen. The music's end is simulated by finishMusic and
 * delivered at the next frame. The last test checks the component that leads from a scene to this
 * system.
 */
#include "platform/audio/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/GameObject.hpp"

namespace platform {
namespace {

TEST(RecordingAudio, MutedPlaysAreRecordedButNotHeard) {
  RecordingAudio audio;
  audio.play("menu-click");
  audio.setMuted(true);
  audio.play("menu-click");
  audio.setMuted(false);
  audio.play("button-press", 0.5f);
  EXPECT_EQ(audio.playedGroups(), (std::vector<std::string>{"menu-click", "button-press"}));
  // Play, mute, play, unmute, play: index 2 is the muted play, which playedGroups leaves out, and
  // index 4 is the one at half volume.
  ASSERT_EQ(audio.events().size(), 5u);
  EXPECT_TRUE(audio.events()[2].muted);
  EXPECT_EQ(audio.events()[4].volume, 0.5f);
}

TEST(RecordingAudio, EventsCarryTheFrameAndHandle) {
  Engine engine;
  auto& audio = engine.addSystem<RecordingAudio>();
  engine.runFrame(1.f / 60);
  engine.runFrame(1.f / 60);
  const SoundHandle h = audio.play("roll");
  audio.stop(h);
  ASSERT_EQ(audio.events().size(), 2u);
  EXPECT_EQ(audio.events()[0].frame, engine.time().frameCount);
  EXPECT_EQ(audio.events()[1].kind, AudioEvent::Kind::Stop);
  EXPECT_EQ(audio.events()[1].handle, h);
  EXPECT_FALSE(audio.isPlaying(h));
}

// A long headless run (a soak, a solver's search) must not grow with every sound it asks for.
TEST(RecordingAudio, KeepsABoundedTailOfTheCallsAndStillHearsEveryStop) {
  RecordingAudio audio;
  std::vector<std::string> stopped;
  audio.setObserver([&](std::string_view what, std::string_view name) {
    if (what == "sound stopped") stopped.emplace_back(name);
  });
  const SoundHandle first = audio.play("roll");
  // Ten times the kept number is enough to push the first play out of the record.
  for (std::size_t i = 0; i < 10 * RecordingAudio::kKeptEvents; ++i) audio.play("menu-click");
  const SoundHandle last = audio.play("roll-finished");
  EXPECT_LE(audio.events().size(), RecordingAudio::kKeptEvents);
  EXPECT_EQ(audio.events().back().handle, last);
  EXPECT_FALSE(audio.isPlaying(first));  // taken as ended long ago
  audio.stop(last);
  // The observer hears of the stop because the last play is still in the record; the dropped first
  // one is not reported as stopped.
  EXPECT_EQ(stopped, std::vector<std::string>{"roll-finished"});
}

TEST(RecordingAudio, FinishedClipIsLetGoAndTheCallbackCanQueueTheNext) {
  Engine engine;
  auto& audio = engine.addSystem<RecordingAudio>();
  MusicPlaylist& music = audio.playlist("Music");
  std::vector<std::string> finished;
  music.setOnFinished([&](const std::string& clip) {
    finished.push_back(clip);
    // Playing from inside the callback works only if the finished clip is let go before the call;
    // otherwise clearing it afterwards would drop the new clip.
    music.play("1");
  });
  music.play("8");
  audio.finishMusic();
  EXPECT_TRUE(music.hasClip());  // heard only at the next frame
  engine.runFrame(1.f / 60);
  EXPECT_EQ(finished, std::vector<std::string>{"8"});
  EXPECT_EQ(music.currentClip(), "1");
}

// All playlists share one music stream, so starting a clip on one takes it from the other.
TEST(RecordingAudio, AnotherPlaylistTakesTheStream) {
  RecordingAudio audio;
  audio.playlist("Music").play("8");
  audio.playlist("Jingles").play("win");
  EXPECT_FALSE(audio.playlist("Music").hasClip());
  audio.playlist("Music").stop();  // no longer its stream: nothing to stop
  EXPECT_EQ(audio.playlist("Jingles").currentClip(), "win");
  // The stop above left no event, so the last one is still the play of "win".
  EXPECT_EQ(audio.events().back().kind, AudioEvent::Kind::MusicPlay);
}

TEST(AudioManagerObject, LeadsToTheEnginesAudioSystem) {
  Engine engine;
  auto& audio = engine.addSystem<RecordingAudio>();
  Scene& scene = engine.newScene("main");
  auto& marker = scene.createObject("Audio").addComponent<AudioManagerObject>();
  engine.finishScene(scene);
  ASSERT_EQ(engine.findFirst<AudioManagerObject>(), &marker);
  EXPECT_EQ(&marker.audio(), &audio);
  // Asking for the same playlist name again must give the same object, since addresses are
  // compared.
  EXPECT_EQ(&marker.playlist(), &audio.playlist("Music"));
}

}  // namespace
}  // namespace platform
