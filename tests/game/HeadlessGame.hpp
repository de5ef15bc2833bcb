#pragma once
// The game's own engine setup, headless, with the stand-ins that tests listen to or drive: the
// recording audio and system services and the fake publisher SDK.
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
  platform::FakePublisherSdk& sdk;
};

inline HeadlessSystems addHeadlessSystems(platform::Engine& engine, const std::filesystem::path& dataDir) {
  EngineSetup setup;
  setup.dataDir = dataDir;
  setup.fakePublisher = true;
  const GameSystems all = addGameSystems(engine, setup);
  return {all, static_cast<platform::RecordingAudio&>(all.audio),
          static_cast<platform::RecordingSystemServices&>(all.services),
          static_cast<platform::FakePublisherSdk&>(all.publisher)};
}

}  // namespace game::testing
