#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/gl/ShaderProgram.hpp"

namespace platform {

// The opaque geometry's depth, drawn first into a texture of its own so that the 3D pass can
// shade where one piece meets another: what lies just in front of a pixel, a little way beside
// it, is a neighbour touching it. Drawn again every frame, it follows pieces that move, turn or
// leave by itself.
class SceneDepth {
 public:
  explicit SceneDepth(const char* shaderHeader);
  SceneDepth(const SceneDepth&) = delete;
  SceneDepth& operator=(const SceneDepth&) = delete;
  ~SceneDepth();

  // Starts drawing into the texture, sized to the current viewport's far corner, cleared;
  // the caller draws the opaque triangles with the merged meshes' vertex array bound.
  bool begin(const Mat4& viewProjection);
  // Back to the window's framebuffer, the texture bound to texture unit `unit`.
  void end(int unit);

 private:
  ShaderProgram program_;
  int viewProjection_;
  unsigned framebuffer_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0;
  bool complete_ = false;  // the framebuffer at that size can be drawn into
};

}  // namespace platform
