#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Ray.hpp"
#include "platform/render/Rect.hpp"

namespace platform {

class Engine;

// A perspective camera looking along its object's +z, screen right along its +x.
// Screen points are pixels from the bottom left of the Screen; viewport points run 0..1 across
// the camera's rect. The z of a screen or viewport point is the distance along the camera's
// forward.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  Rect viewport{0, 0, 1, 1};  // fraction of the screen
  bool isMain = false;        // the camera the game draws and aims with
  // On a screen taller than wide, widen the vertical view so that the horizontal one is
  // `fieldOfView`: a sculpture framed for a landscape window still fits a phone held upright.
  bool fitWidthWhenTall = false;
  // Magnification: the view's tangents are divided by it (1 draws the field of view as it is).
  float zoom = 1;
  // Where the line of sight lands on the viewport, from its middle, in halves of the viewport
  // (an off-centre lens: the picture moves without turning the camera).
  Vec2 lensShift{0, 0};

  // The first active and enabled camera marked main in the loaded scenes, or nullptr.
  static Camera* main(const Engine& engine);

  Rect pixelRect() const;
  float aspect() const;
  // The vertical field of view drawn and aimed with, in degrees (the zoom included).
  float verticalFieldOfView() const;
  // The tangent of half of it without the zoom: what a zoom of 1 would draw.
  float unzoomedTanHalfVertical() const;
  // Camera space to clip space, GL's: right-handed, the lens shift included.
  Mat4 glProjectionMatrix() const;
  // World to camera space, left-handed: +z in front of the camera.
  Mat4 worldToCameraMatrix() const;

  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewportPoint) const;
  Vec3 screenToWorldPoint(const Vec3& screenPoint) const;
  Vec3 screenToViewportPoint(const Vec3& screenPoint) const;
  Vec3 viewportToScreenPoint(const Vec3& viewportPoint) const;
  // From the near plane through the point, away from the camera.
  Ray viewportPointToRay(const Vec3& viewportPoint) const;
  Ray screenPointToRay(const Vec3& screenPoint) const;
};

}  // namespace platform
