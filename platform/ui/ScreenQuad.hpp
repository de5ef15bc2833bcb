#pragma once
#include "platform/core/Math.hpp"
#include "platform/render/Painter2D.hpp"

namespace platform {

// The quad that shows `local` (a rect in some UI rect's pixel space) after `toScreen`: centre,
// size and rotation from the mapping, the texture mirrored when the mapping flips.
Painter2D::Quad screenQuad(const glm::mat3& toScreen, const Rect& local);

}  // namespace platform
