#pragma once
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

}  // namespace platform
