#pragma once
#include "platform/render/Painter2D.hpp"
#include "platform/render/gl/ShaderProgram.hpp"
#include "platform/render/gl/TextureCache.hpp"

namespace platform {

// Draws the UI's quads over the 3D picture in pixel coordinates, batched while the texture stays.
class UiPass {
 public:
  explicit UiPass(const char* shaderHeader);
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();

  // Returns the number of draw calls.
  int draw(const Painter2D& painter, int width, int height);
  void dropUnused() { textures_.dropUnused(); }

 private:
  ShaderProgram program_;
  TextureCache textures_;
  int projection_;
  int picture_;  // looked up once, like the others, not by name every frame
  unsigned vao_ = 0, buffer_ = 0;
};

}  // namespace platform
