#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/render/Rect.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

// Collects the UI's quads for one frame, in pixels from the bottom left of the screen, drawn in
// the order given over the 3D picture with alpha blending. Plain data, so it works headless.
class Painter2D {
 public:
  struct Quad {
    Rect rect;                         // pixels
    Color color{1, 1, 1, 1};           // multiplies the texture; alpha blends
    std::shared_ptr<Texture> texture;  // none: a flat colour
    Rect uv{0, 0, 1, 1};               // part of the texture, v from the top row
    float rotationDegrees = 0;         // anticlockwise about the rect's centre
  };

  void fillRect(const Rect& rect, const Color& color);
  void drawTexture(const Rect& rect, std::shared_ptr<Texture> texture,
                   const Color& tint = {1, 1, 1, 1}, const Rect& uv = {0, 0, 1, 1});
  void draw(Quad quad);

  const std::vector<Quad>& quads() const { return quads_; }
  void clear() { quads_.clear(); }

 private:
  std::vector<Quad> quads_;
};

}  // namespace platform
