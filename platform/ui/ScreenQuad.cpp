#include "platform/ui/ScreenQuad.hpp"

#include <cmath>

namespace platform {

Painter2D::Quad screenQuad(const glm::mat3& toScreen, const Rect& local) {
  Vec2 xAxis(toScreen[0]);
  const Vec2 yAxis(toScreen[1]);
  const Vec3 centre = toScreen * Vec3(local.x + local.width / 2, local.y + local.height / 2, 1);
  const float width = glm::length(xAxis) * local.width;
  const float height = glm::length(yAxis) * local.height;
  Painter2D::Quad q;
  if (xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0) {
    // A flip is drawn as a mirrored texture on an unflipped quad.
    xAxis = -xAxis;
    q.uv = {1, 0, -1, 1};
  }
  q.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
  q.rotationDegrees = glm::degrees(std::atan2(xAxis.y, xAxis.x));
  return q;
}

}  // namespace platform
