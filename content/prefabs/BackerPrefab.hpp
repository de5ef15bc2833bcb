#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

// A back-plate at `position` waiting for `numbers`: a `Backer` with a plate mesh and one
// `BackerTransmitter` child per point of `contactPoints` (local), each with a layer-10 collider.
platform::GameObject& buildBacker(platform::Scene& scene, platform::GameObject* parent,
                                  const platform::Vec3& position, std::vector<std::int32_t> numbers,
                                  const std::vector<platform::Vec3>& contactPoints);

// The contact points and plate of a back-plate, added to an object that already carries a `Backer`;
// the plate's block at the origin is `hubEdge` wide (none when 0, for a body that shows instead).
void addBackerPieces(platform::Scene& scene, platform::GameObject& plate,
                     const std::vector<platform::Vec3>& contactPoints, float hubEdge);

}  // namespace content
