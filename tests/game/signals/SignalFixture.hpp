#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "content/prefabs/CablePrefab.hpp"
#include "game/signals/Cable.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {

// The shared game world with a level scene that a test fills with prefabs before `load()`.
// Without the main scene (the default) the level runs alone and stays silent.
class SignalFixture : public ::testing::Test {
 protected:
  explicit SignalFixture(bool mainScene = false)
      : world(mainScene ? cameraOnly() : alone()) {}

  void load() { world.startLevel(); }
  void frames(int n) { world.frames(n); }
  void seconds(float s) { world.seconds(s); }
  // Runs frames until the engine has taken one more physics step.
  void untilPhysicsStep() {
    const auto steps = engine.time().physicsSteps;
    while (engine.time().physicsSteps == steps) world.frame();
  }
  // Frame time still owed before the engine takes its next physics step.
  float timeToNextPhysicsStep() const {
    const auto& t = engine.time();
    return platform::Engine::kPhysicsStep - static_cast<float>(t.time - t.physicsTime);
  }
  void lookAlong(const platform::Vec3& direction) {
    world.camera->transform().setRotation(platform::lookRotation(direction));
  }

  Cable& cable(const std::vector<platform::Vec3>& contactPoints) {
    return *content::buildCable(level, nullptr, contactPoints).getComponent<Cable>();
  }

  TestWorld world;
  platform::Engine& engine = world.engine;
  platform::Scene& level = world.level;
  platform::RecordingAudio& audio = world.audio;
};

}  // namespace game::testing
