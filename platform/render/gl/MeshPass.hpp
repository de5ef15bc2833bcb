#pragma once
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/render/gl/MeshBuffers.hpp"
#include "platform/render/gl/ShaderProgram.hpp"

namespace platform {

class Camera;

// The 3D pass: every item of a draw list through one camera, per-vertex colour × material colour,
// a soft light from near the camera, alpha blending for transparent materials.
class MeshPass {
 public:
  explicit MeshPass(const char* shaderHeader);
  // Returns the number of draw calls.
  int draw(const std::vector<DrawItem>& items, const Camera& camera, MeshBuffers::Counts& counts);
  void dropUnused() { buffers_.dropUnused(); }

 private:
  ShaderProgram program_;
  MeshBuffers buffers_;
  int modelViewProjection_, normalMatrix_, lightDirection_, tint_;
};

}  // namespace platform
