#include "platform/render/Painter2D.hpp"

namespace platform {

void Painter2D::fillRect(const Rect& rect, const Color& color) { draw({rect, color, {}, {}, 0}); }

void Painter2D::drawTexture(const Rect& rect, std::shared_ptr<Texture> texture, const Color& tint,
                            const Rect& uv) {
  draw({rect, tint, std::move(texture), uv, 0});
}

void Painter2D::draw(Quad quad) {
  // Fully transparent quads cost a draw and change nothing on screen.
  if (quad.color.a <= 0) return;
  quads_.push_back(std::move(quad));
}

}  // namespace platform
