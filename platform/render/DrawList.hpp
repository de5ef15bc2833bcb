#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class Camera;
class Engine;
class MeshRenderer;

// One renderer to draw this frame, with its object's matrix.
struct DrawItem {
  MeshRenderer* renderer;
  Mat4 model;
  float depth;  // of the mesh's centre along the camera's forward; sorts transparent ones
  bool transparent;
  int order;  // in the hierarchy
};

// The visible renderers of the loaded scenes in drawing order: opaque ones in hierarchy order,
// then transparent ones from the farthest to the nearest (ties keep hierarchy order), less those
// whose material's alpha is 0.
// Fills `items`, whose room is kept from frame to frame.
void collectDrawList(const Engine& engine, const Camera& camera, std::vector<DrawItem>& items);
// Brings `items`, collected when the engine's transform count was `since`, up to date after only
// transforms changed (the same renderers, visible, with the same meshes and materials): what
// collecting again would give, for the cost of the renderers that moved. True when the drawing
// order changed.
bool moveDrawList(const Camera& camera, std::uint64_t since, std::vector<DrawItem>& items);

}  // namespace platform
