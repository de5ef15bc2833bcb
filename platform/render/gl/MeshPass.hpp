#pragma once
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/render/gl/MergedMeshes.hpp"
#include "platform/render/gl/SceneDepth.hpp"
#include "platform/render/gl/ShaderProgram.hpp"

namespace platform {

class Camera;

// The 3D pass: every item of a draw list through one camera, per-vertex colour × material colour,
// a key light and a soft fill from near the camera, the pieces softened with depth, a shade where opaque pieces meet, edge lines for materials
// that have them, alpha blending for transparent materials. Consecutive items of equal blending
// whose triangles lie one after another go out as one draw call.
class MeshPass {
 public:
  explicit MeshPass(const char* shaderHeader);
  // Returns the number of draw calls of the pass itself; the scene depth drawn before it repeats
  // the opaque ones.
  int draw(const std::vector<DrawItem>& items, const Camera& camera, MergedMeshes::Counts& counts);

 private:
  ShaderProgram program_;
  MergedMeshes meshes_;
  int viewProjection_, keyDirection_, fillDirection_, background_, cueRange_, cueStrength_, lineTone_, sceneDepth_, clipRange_, contactPixels_;
  SceneDepth depth_;
};

}  // namespace platform
