#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace platform::test {

// An engine with a tween system and one loaded scene; frames last 0.1 s unless told.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : tweens(engine.addSystem<TweenEngine>()), scene(engine.newScene("tweens")) {
    engine.finishScene(scene);
  }

  GameObject& make(const std::string& name, GameObject* parent = nullptr) {
    return scene.createObject(name, parent);
  }
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.runFrame(dt);
  }

  Engine engine;
  TweenEngine& tweens;
  Scene& scene;
};

}  // namespace platform::test
