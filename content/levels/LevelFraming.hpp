#pragma once

namespace platform {
class GameObject;
}

namespace content {

// How far out a framed sculpture may reach from the middle of the screen, over half the screen's
// short side, from any point of the orbit: clear of the open menu and the arrows at 16:9, of the
// edges at 9:16.
inline constexpr float kFramedReach = 0.86f;
// The share of the short side that the sculpture spans in the first view, where the reach allows,
// before the orbit camera's lens fits that view to the screen (game::fitLens).
inline constexpr float kFramedFill = 0.55f;

// The orbit radius that frames the sculpture under `root` for the main camera (`fieldOfView`
// degrees across the short side), aiming where the orbit camera aims (the level's StaticArcball,
// or the middle of its elements): as close as gives the first view `kFramedFill`, never so close
// that a turn takes a piece further out than `kFramedReach`.
float framingOrbitRadius(const platform::GameObject& root, float fieldOfView);

}  // namespace content
