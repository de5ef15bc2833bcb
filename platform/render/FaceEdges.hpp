#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class Mesh;

// For each vertex of `mesh`, where it lies in its flat face, as four coordinates that run from 0
// on one of the face's borders to 1 on the opposite one: (u, 1 - u, v, 1 - v). A shader that
// interpolates them knows how near each border a pixel is. Faces are quads of four vertices of
// their own (two triangles a b c, a c d over a parallelogram). A border shared with a quad that
// turns by less than kSmoothTurnDegrees (the facets of a round side), and every vertex outside
// such a quad, gets kFar there: no border near.
inline constexpr float kSmoothTurnDegrees = 40.f;
inline constexpr float kFar = 1.0e4f;
std::vector<Vec4> faceEdges(const Mesh& mesh);

}  // namespace platform
