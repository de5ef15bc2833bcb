/*
 * Checks the per-vertex border distances that faceEdges derives from a mesh. Each vertex gets a
 * Vec4 holding u, 1 - u, v and 1 - v across its quad, with kFar in place of a distance whose
 * border must not show. Boxes show all borders, round sides only their rims, and triangles that
 * form no parallelogram none.
 */
#include "platform/render/FaceEdges.hpp"

#include <gtest/gtest.h>

#include "platform/render/Mesh.hpp"

namespace platform {
namespace {

bool far(float c) { return c == kFar; }
bool onBorderOrOpposite(float c) { return c == 0 || c == 1; }

TEST(FaceEdges, EveryCornerOfABoxLiesOnTwoBordersOfItsFace) {
  // Unequal sides show that the distances are fractions of a face, not lengths: they are 0 or 1 on
  // every face.
  const auto box = Mesh::box({1, 2, 3});
  const std::vector<Vec4> edges = faceEdges(*box);
  ASSERT_EQ(edges.size(), box->positions.size());
  for (const Vec4& e : edges) {
    // A corner with u 0 and v 1 gives (0, 1, 1, 0): one zero in each pair, two in all.
    int zeros = 0;
    for (int k = 0; k < 4; ++k) {
      EXPECT_TRUE(onBorderOrOpposite(e[k])) << e[k];
      zeros += e[k] == 0;
    }
    EXPECT_EQ(zeros, 2);
    EXPECT_EQ(e.x + e.y, 1) << "u and 1 - u";
    EXPECT_EQ(e.z + e.w, 1) << "v and 1 - v";
  }
}

TEST(FaceEdges, ARoundSideShowsItsRimsButNotItsFacets) {
  const int sides = 24;
  const auto cylinder = Mesh::cylinder(0.5f, 1, sides);
  const std::vector<Vec4> edges = faceEdges(*cylinder);
  // The side's quads first, then each cap's centre and rim.
  for (std::size_t i = 0; i < std::size_t(4 * sides); ++i) {
    // With 24 sides neighbouring facets turn by only 15 degrees, so the borders between them are
    // hidden while z and w still mark the rims.
    EXPECT_TRUE(far(edges[i].x) && far(edges[i].y)) << "a border between facets at " << i;
    EXPECT_TRUE(onBorderOrOpposite(edges[i].z) && onBorderOrOpposite(edges[i].w)) << "a rim at " << i;
  }
  for (std::size_t i = std::size_t(4 * sides); i < edges.size(); ++i)
    EXPECT_EQ(edges[i], Vec4(kFar)) << "a cap's fan has no quads, at " << i;
  // Six sides turn by 60 degrees: each one's borders show.
  for (const Vec4& e : faceEdges(*Mesh::cylinder(0.5f, 1, 6))) {
    if (far(e.x)) break;  // the caps
    EXPECT_TRUE(onBorderOrOpposite(e.x) && onBorderOrOpposite(e.y));
  }
}

TEST(FaceEdges, TrianglesThatShareCornersAreNoFace) {
  for (const Vec4& e : faceEdges(*Mesh::sphere())) EXPECT_EQ(e, Vec4(kFar));
  Mesh kite;
  kite.positions = {{0, 0, 0}, {0, 1, 0}, {2, 2, 0}, {1, 0, 0}};
  // Two triangles share the diagonal from 0 to 2 as in a quad, but side 0 to 1 is (0, 1) while
  // side 3 to 2 is (1, 2).
  kite.indices = {0, 1, 2, 0, 2, 3};
  for (const Vec4& e : faceEdges(kite)) EXPECT_EQ(e, Vec4(kFar)) << "not a parallelogram";
}

}  // namespace
}  // namespace platform
