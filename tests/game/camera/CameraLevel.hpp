#pragma once
// A level for the orbit camera: the headless game world with a level container in the level
// scene, hooks placed under it, and a preparation in the order a level load makes it.
#include <cmath>

#include "content/prefabs/HookPrefab.hpp"
#include "game/levels/LevelContainer.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {

class CameraLevel : public TestWorld {
 public:
  CameraLevel() : TestWorld(cameraOnly()) {
    container = &level.createObject("Level");
    levelContainer = &container->addComponent<LevelContainer>();
  }

  // A straight hook of `length` elements along +z from `at`: elements at at + (0, 0, 0.5 k).
  platform::GameObject& hookAt(platform::Vec3 at, int length = 2) {
    platform::GameObject& hook = content::buildHook(level, container, shapeOfLength(length));
    hook.transform().setLocalPosition(at);
    return hook;
  }

  static content::HookShape shapeOfLength(int length) {
    content::HookShape shape;
    shape.length = length;
    return shape;
  }

  void prepare() {
    engine.finishScene(level);
    arcBall->Prepare();
    controler->Prepare();
  }

  // One frame of pointer movement by `dx` pixels to the right.
  void dragBy(float dx) {
    pointer.x += dx;
    moveTo(pointer);
  }
  void startDrag() {
    pointer = {500, 500};
    press(pointer);
    dragBy(20);  // past the swipe threshold: the camera follows from this frame on
  }
  void endDrag() { release(pointer); }

  platform::Transform& cameraTransform() const { return arcBall->transform(); }

  platform::GameObject* container = nullptr;
  LevelContainer* levelContainer = nullptr;
  platform::Vec2 pointer{500, 500};
};

// The angle in radians between two camera positions on the orbit sphere.
inline float orbitAngle(const platform::Vec3& a, const platform::Vec3& b) {
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

}  // namespace game::testing
