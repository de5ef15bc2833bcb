/*
 * Checks how much of a mesh has to be sent to the GPU again after a change. uploadedFrom records
 * the state of a mesh at upload, and uploadNeeded compares that record with the mesh as it is now,
 * so no GL context is needed. The answer is nothing, the colours alone, or everything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/MeshUpload.hpp"

namespace platform {
namespace {

struct UploadCase {
  const char* what;
  std::function<void(Mesh&)> change;
  MeshUpload expected;
};

class MeshUploadTest : public ::testing::TestWithParam<UploadCase> {};

TEST_P(MeshUploadTest, RewritesOnlyWhatChangedSinceTheLastUpload) {
  const auto mesh = Mesh::box();
  mesh->dynamic = true;
  // The record is taken before the change; taken after it, as in the last check, it must find
  // nothing left to do.
  const UploadedMesh gpu = uploadedFrom(*mesh);
  GetParam().change(*mesh);
  EXPECT_EQ(uploadNeeded(gpu, *mesh), GetParam().expected) << GetParam().what;
  EXPECT_EQ(uploadNeeded(uploadedFrom(*mesh), *mesh), MeshUpload::None);
}

// Colour changes alone stay cheap however many there are, while any geometry change asks for the
// whole mesh even if colours changed too. setColor reports itself. The last two cases call
// nothing, so the change must be noticed from the arrays themselves.
INSTANTIATE_TEST_SUITE_P(
    Changes, MeshUploadTest,
    ::testing::Values(UploadCase{"nothing", [](Mesh&) {}, MeshUpload::None},
                      UploadCase{"recoloured",
                                 [](Mesh& m) {
                                   m.setColor({255, 0, 0, 255});
                                 },
                                 MeshUpload::ColorsOnly},
                      UploadCase{"recoloured twice",
                                 [](Mesh& m) {
                                   m.setColor({255, 0, 0, 255});
                                   m.setColor({0, 0, 255, 255});
                                 },
                                 MeshUpload::ColorsOnly},
                      UploadCase{"moved vertices",
                                 [](Mesh& m) {
                                   m.positions[0].x += 1;
                                   // Positions are written straight into the array, so this call
                                   // is what announces a move that leaves the vertex count as it
                                   // was.
                                   m.geometryChanged();
                                 },
                                 MeshUpload::Full},
                      UploadCase{"moved and recoloured",
                                 [](Mesh& m) {
                                   m.geometryChanged();
                                   m.colorsChanged();
                                 },
                                 MeshUpload::Full},
                      UploadCase{"vertices added without saying so",
                                 [](Mesh& m) { m.positions.push_back({}); }, MeshUpload::Full},
                      UploadCase{"triangles dropped without saying so",
                                 [](Mesh& m) { m.indices.resize(6); }, MeshUpload::Full}));

// A default record stands for a mesh that was never sent.
TEST(MeshUpload, ANeverUploadedMeshIsUploadedWhole) {
  EXPECT_EQ(uploadNeeded(UploadedMesh{}, *Mesh::quad()), MeshUpload::Full);
}

}  // namespace
}  // namespace platform
