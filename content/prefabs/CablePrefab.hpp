#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

// A cable through `contactPoints` (local to the cable, on grid nodes): a `Cable` with one
// `Transmitter` child per point carrying a layer-6 contact collider, and a thin bar along each
// stretch between consecutive points.
platform::GameObject& buildCable(platform::Scene& scene, platform::GameObject* parent,
                                 const std::vector<platform::Vec3>& contactPoints);

}  // namespace content
