#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "content/prefabs/CablePrefab.hpp"
#include "game/signals/Cable.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game::testing {

// A main scene with the main camera (and, on request, the audio manager's object) and a level
// scene that a test fills with prefabs before `load()`; frames run at exactly 1/60 s.
class SignalFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  SignalFixture() {
    engine.addSystem<platform::PhysicsWorld>();
    engine.addSystem<platform::TweenEngine>();
    audio = &engine.addSystem<platform::RecordingAudio>();
    camera = &mainScene.createObject("Main Camera").addComponent<platform::Camera>();
    camera->isMain = true;
  }

  // Makes the main scene count as present: sounds play.
  void withAudioManager() {
    mainScene.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
  }
  void load() {
    engine.finishScene(mainScene);
    engine.finishScene(level);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Runs frames until the engine has taken one more physics step.
  void untilPhysicsStep() {
    const auto steps = engine.time().physicsSteps;
    while (engine.time().physicsSteps == steps) engine.runFrame(kFrame);
  }
  void lookAlong(const platform::Vec3& direction) {
    camera->transform().setRotation(platform::lookRotation(direction));
  }

  Cable& cable(const std::vector<platform::Vec3>& contactPoints) {
    return *content::buildCable(level, nullptr, contactPoints).getComponent<Cable>();
  }

  platform::Engine engine;
  platform::Scene& mainScene = engine.newScene("Main");
  platform::Scene& level = engine.newScene("Level");
  platform::RecordingAudio* audio = nullptr;
  platform::Camera* camera = nullptr;
};

}  // namespace game::testing
