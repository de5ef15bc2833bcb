#include "content/levels/HookNodes.hpp"

#include <cmath>

namespace content {

std::vector<Node> hookNodes(const HookSource& hook) {
  std::vector<Node> nodes;
  for (int step = 1; step <= hook.length; ++step) nodes.push_back(hook.end + hook.direction * step);
  if (hook.barb != Node(0)) nodes.push_back(hook.end + hook.direction * hook.length + hook.barb);
  return nodes;
}

platform::Quat gridRotation(const Node& forward) {
  const platform::Vec3 f(forward);
  const bool vertical = forward.y != 0;
  return platform::lookRotation(f, vertical ? platform::Vec3(0, 0, 1) : platform::Vec3(0, 1, 0));
}

Node toLocal(const platform::Quat& rotation, const Node& offset) {
  const platform::Vec3 local = glm::inverse(rotation) * platform::Vec3(offset);
  return {static_cast<int>(std::lround(local.x)), static_cast<int>(std::lround(local.y)),
          static_cast<int>(std::lround(local.z))};
}

}  // namespace content
