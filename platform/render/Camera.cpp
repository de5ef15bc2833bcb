/*
 * Converts points between world, viewport and screen space, and builds the view and projection
 * matrices. Screen conversions go through the viewport ones, which work from the object's position
 * and rotation, aspect() and verticalFieldOfView(). The projection matrix takes its angle, aspect
 * and lens shift from the same places, so what is aimed at matches what is drawn. Nothing is
 * cached: each call reads the current screen size and transform.
 */
#include "platform/render/Camera.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Screen.hpp"

namespace platform {

namespace {
float tanHalfFov(float degrees) { return std::tan(glm::radians(degrees) * 0.5f); }
}  // namespace

Camera* Camera::main(const Engine& engine) {
  for (Camera* c : engine.all<Camera>())
    if (c->isMain && c->isActiveAndEnabled()) return c;
  return nullptr;
}

Rect Camera::pixelRect() const {
  const Vec2 s = engine().screen().size();
  return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

// A rect without height counts as square, which avoids a division by zero.
float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.f;
}

// The object's scale is left out, so camera-space z stays a distance in world units.
Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = gameObject().transform();
  return glm::inverse(glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation()));
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec3 c = Vec3(worldToCameraMatrix() * Vec4(world, 1));
  // Half the view's height at the point's depth: with a 90 degree view and depth 10 it is 10, so a
  // point 5 up lands at viewport y 0.75 when unshifted.
  const float h = tanHalfFov(verticalFieldOfView()) * c.z;
  const Vec2 ndc = Vec2(c.x / (h * aspect()), c.y / h) + lensShift;
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, c.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::viewportToWorldPoint(const Vec3& v) const {
  const float h = tanHalfFov(verticalFieldOfView()) * v.z;
  // Undoes worldToViewportPoint in reverse order, so the shift comes off before scaling by depth.
  const Vec2 ndc = Vec2(v.x * 2 - 1, v.y * 2 - 1) - lensShift;
  const Vec3 c(ndc.x * h * aspect(), ndc.y * h, v.z);
  return gameObject().transform().position() + gameObject().transform().rotation() * c;
}

Vec3 Camera::screenToWorldPoint(const Vec3& s) const {
  return viewportToWorldPoint(screenToViewportPoint(s));
}

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
  const Rect r = pixelRect();
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vec3 Camera::viewportToScreenPoint(const Vec3& v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::viewportPointToRay(const Vec3& v) const {
  const Vec3 origin = viewportToWorldPoint({v.x, v.y, nearClip});
  // Any positive depth gives the same direction; 1 is simply handy.
  const Vec3 through = viewportToWorldPoint({v.x, v.y, 1});
  return {origin, normalized(through - gameObject().transform().position())};
}

Ray Camera::screenPointToRay(const Vec3& s) const {
  return viewportPointToRay(screenToViewportPoint(s));
}

float Camera::unzoomedTanHalfVertical() const {
  const float a = aspect();
  // At aspect 0.5 the vertical tangent doubles, and the horizontal one, vertical times aspect, is
  // then that of fieldOfView.
  const float widen = fitWidthWhenTall && a < 1 ? a : 1.f;
  return tanHalfFov(fieldOfView) / widen;
}

float Camera::verticalFieldOfView() const {
  const float a = aspect();
  // Returns the field exactly, without rounding from a trip through tan and atan.
  if ((!fitWidthWhenTall || a >= 1) && zoom == 1) return fieldOfView;
  return glm::degrees(2 * std::atan(unzoomedTanHalfVertical() / zoom));
}

Mat4 Camera::glProjectionMatrix() const {
  // The world is left-handed; GL's clip space is right-handed, so z is mirrored here only.
  const Mat4 flipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));
  // Moving clip x and y by the shift times w moves the picture by the shift after the divide.
  const Mat4 shift = glm::translate(Mat4(1), Vec3(lensShift, 0));
  // Applied right to left: mirror z, project, then shift.
  return shift * glm::perspective(glm::radians(verticalFieldOfView()), aspect(), nearClip, farClip) *
         flipZ;
}

}  // namespace platform
