/*
 * Integer grid geometry for hooks, with rotations between a piece's own axes and the world's;
 * directions must be unit grid steps, since the dot product in stepsAlong counts steps only then.
 */
#include "content/levels/HookNodes.hpp"

#include <cmath>
#include <cstdlib>

namespace content {

std::vector<Node> hookNodes(const HookSource& hook) {
  std::vector<Node> nodes;
  for (int step = 1; step <= hook.length; ++step) nodes.push_back(hook.end + hook.direction * step);
  if (hook.barb != Node(0)) nodes.push_back(hook.end + hook.direction * hook.length + hook.barb);
  return nodes;
}

int stepsAlong(const Node& offset, const Node& direction) {
  return offset.x * direction.x + offset.y * direction.y + offset.z * direction.z;
}

// The axis is the cross product of the direction and the sideways part. With direction (0,0,1) and
// hole (1,0,2), along is 2, side is (1,0,0) and the axis is (0,1,0).
Node ringAxis(const HookSource& hook, const Node& hole) {
  const int along = stepsAlong(hole, hook.direction);
  const Node side = hole - hook.direction * along;
  const int sideSteps = std::abs(side.x) + std::abs(side.y) + std::abs(side.z);
  if (along < 1 || along > hook.length || sideSteps != 1) return Node(0);
  return {hook.direction.y * side.z - hook.direction.z * side.y,
          hook.direction.z * side.x - hook.direction.x * side.z,
          hook.direction.x * side.y - hook.direction.y * side.x};
}

platform::Quat gridRotation(const Node& forward) {
  const platform::Vec3 f(forward);
  // An up vector parallel to forward would leave the roll undefined, so vertical directions use
  // +Z.
  const bool vertical = forward.y != 0;
  return platform::lookRotation(f, vertical ? platform::Vec3(0, 0, 1) : platform::Vec3(0, 1, 0));
}

Node toLocal(const platform::Quat& rotation, const Node& offset) {
  const platform::Vec3 local = glm::inverse(rotation) * platform::Vec3(offset);
  // Rotating in floats can give 0.9999999, which a plain cast would cut to 0.
  return {static_cast<int>(std::lround(local.x)), static_cast<int>(std::lround(local.y)),
          static_cast<int>(std::lround(local.z))};
}

}  // namespace content
