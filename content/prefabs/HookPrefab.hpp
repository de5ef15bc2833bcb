#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

// Edge of an element's cube: neighbours on the grid do not touch, elements on one node do.
inline constexpr float kElementSize = 0.41f;

// A hook's shape in grid steps, in the hook's own space: the end sits at the origin and the
// chain runs along +Z, one element per step from (0, 0, 1) to (0, 0, length).
struct HookShape {
  int length = 4;
  // The bent tip: one step to this side (perpendicular to +Z) of the front element, so that a
  // retracting hook sweeps it along a line beside its axis. Zero for a straight hook.
  platform::Vec3 barb{0};
  // Further elements off the axis.
  std::vector<platform::Vec3> offAxis;
  // Ring-shaped elements beside the chain, drawn with the hole material: a square ring standing
  // on the chain around the line through the node across both the chain and the node's side,
  // so that another hook's chain along that line runs through it without touching.
  std::vector<platform::Vec3> holes;
  // Where cables reach the hook: a layer-6 contact collider on this node. On an element's node
  // it overlaps that element, which costs the physics a contact test every step; the end's node
  // (0, 0, 0) costs nothing.
  platform::Vec3 contactNode{0, 0, 1};
  // Further contact nodes, so that separate cables reach the hook without touching each other.
  std::vector<platform::Vec3> moreContactNodes;
};

// Builds a hook under `parent` (a root when null), before the scene is finished: the parts
// parent with its parts and elements (renderer, trigger mesh collider, element collider and
// colouring on each element mesh), the contact collider, and the end with its cylinder, look and
// four sticks (short, long and middle pieces). Place and turn the returned object afterwards.
platform::GameObject& buildHook(platform::Scene& scene, platform::GameObject* parent,
                                const HookShape& shape);

}  // namespace content
