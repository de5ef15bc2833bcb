#pragma once
#include <memory>

#include "platform/core/Math.hpp"

namespace platform {
class Mesh;
}

namespace content {

// Copies `piece`, painted `color`, turned by `rotation` and moved to `offset`, into `into`:
// several primitives become one mesh, one renderer and one draw.
void appendPiece(platform::Mesh& into, const platform::Mesh& piece, platform::Color32 color,
                 const platform::Vec3& offset = platform::Vec3(0),
                 const platform::Quat& rotation = platform::Quat(1, 0, 0, 0));

// A box of square cross-section `thickness` from `from` to `to`, reaching `thickness / 2`
// past both ends so that bars meeting at a point leave no notch.
void appendBar(platform::Mesh& into, const platform::Vec3& from, const platform::Vec3& to,
               float thickness, platform::Color32 color);

// An empty mesh to append pieces to.
std::shared_ptr<platform::Mesh> emptyMesh();

}  // namespace content
