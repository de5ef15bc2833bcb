#pragma once
#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
}

namespace content {

// Edge of the small box colliders at contact points: two on one node overlap, neighbours don't.
inline constexpr float kContactEdge = 0.1f;

// Puts `object` on `layer` and gives it a box collider of `size`.
void addBoxCollider(platform::GameObject& object, int layer,
                    const platform::Vec3& size = platform::Vec3(kContactEdge));

}  // namespace content
