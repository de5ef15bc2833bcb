#pragma once
// The game's own engine setup, headless, with the stand-ins that tests listen to or drive: the
// recording audio and system services and the fake publisher SDK (or the desktop one, whose
// overlays a test taps).
#include <filesystem>

#include "game/GameEngine.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/services/FakePublisherSdk.hpp"
#include "platform/services/RecordingSystemServices.hpp"

namespace game::testing {

struct HeadlessSystems {
  GameSystems all;
  platform::RecordingAudio& audio;
  platform::RecordingSystemServices& services;
  platform::FakePublisherSdk* sdk;  // only with the fake publisher
};

// The fake that tests fire, the desktop stand-in (the demo), or none serving the game.
enum class PublisherKind { Fake, Demo, None };

inline HeadlessSystems addHeadlessSystems(platform::Engine& engine, const std::filesystem::path& dataDir,
                                          PublisherKind publisher = PublisherKind::Fake) {
  const bool fakePublisher = publisher == PublisherKind::Fake;
  EngineSetup setup;
  setup.dataDir = dataDir;
  setup.fakePublisher = fakePublisher;
  setup.demoPublisher = publisher == PublisherKind::Demo;
  const GameSystems all = addGameSystems(engine, setup);
  return {all, static_cast<platform::RecordingAudio&>(all.audio),
          static_cast<platform::RecordingSystemServices&>(all.services),
          fakePublisher ? &static_cast<platform::FakePublisherSdk&>(all.publisher) : nullptr};
}

}  // namespace game::testing
