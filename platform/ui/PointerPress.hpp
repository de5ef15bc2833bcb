#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

class Camera;
class Engine;
class GameObject;

// What a press of the pointer is over, worked out once in the frame the pointer goes down and read
// by the UI system, the engine's pointer event and the game: the UI elements under it and every
// collider along the main camera's ray through it. Its pointers are valid until the frame ends.
struct PointerPress {
  Vec2 position{0};
  // UI elements that take hits, topmost first.
  std::vector<GameObject*> uiHits;
  // The main camera the ray came from (nullptr: none, and no world hits).
  const Camera* camera = nullptr;
  // On every layer, nearest first.
  std::vector<RayHit> worldHits;

  bool overUi() const { return !uiHits.empty(); }
  // What a ray cast with `mask` finds: the world hits on its layers, nearest first.
  [[nodiscard]] std::vector<RayHit> worldHitsOn(LayerMask mask) const;

  // Works out a press at `position` (pixels from the bottom left) now.
  [[nodiscard]] static PointerPress at(const Engine& engine, Vec2 position);
  // This frame's press as the UI system recorded it; with no UI system, one worked out now at the
  // pointer.
  [[nodiscard]] static PointerPress of(const Engine& engine);
};

}  // namespace platform
