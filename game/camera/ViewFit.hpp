#pragma once
#include "platform/core/Math.hpp"

namespace platform {
class Camera;
class Scene;
}  // namespace platform

namespace game {

// The share of the free area's narrower side that the sculpture's first view spans.
inline constexpr float kFirstViewFill = 0.85f;
// How much closer than the fitted view the player may zoom.
inline constexpr float kMostZoom = 3;

// The box round a level's pieces as the camera sees them, in tangents of the angle off its line of
// sight (x right, y up): what the screen shows of them does not depend on the lens.
struct ViewBox {
  platform::Vec2 lo{0};
  platform::Vec2 hi{0};
};

// The camera's lens: the magnification and the off-centre shift it is drawn with.
struct Lens {
  float zoom = 1;
  platform::Vec2 shift{0};
};

// The active pieces of the level's scene, from where `camera` stands now.
ViewBox measureView(const platform::Scene& level, const platform::Camera& camera);

// The lens that shows `view` in the middle of the screen below a bar `barHeight` pixels deep, its
// wider side `kFirstViewFill` of the free area's narrower one, then `playerZoom` times closer.
// `tanHalfVertical` is the camera's vertical half view angle's tangent with no zoom.
Lens fitLens(const ViewBox& view, platform::Vec2 screen, float barHeight, float tanHalfVertical,
             float playerZoom);

}  // namespace game
