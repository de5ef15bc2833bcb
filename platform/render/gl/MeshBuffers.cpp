/*
 * Keeps one set of GL buffers per mesh, keyed by the mesh's address, and rewrites only what
 * changed since the last upload. `prepare` finds the entry, compares its recorded state with the
 * mesh, uploads everything, the colours or nothing, then records the new state. `dropUnused` frees
 * entries whose mesh has expired. GL names are deleted by hand, so the context must still be
 * current in the destructor.
 */
#include "platform/render/gl/MeshBuffers.hpp"

#include <epoxy/gl.h>

#include <vector>

namespace platform {

namespace {
struct GeometryVertex {
  Vec3 position;
  Vec3 normal;
};

// Colours padded or cut to the vertex count, white where a mesh has none.
std::vector<Color32> colorsOf(const Mesh& mesh) {
  // With 5 positions and 3 colours, the 3 are copied and 2 white ones follow; with 7 colours the
  // last 2 are dropped.
  std::vector<Color32> colors(
      mesh.colors.begin(),
      mesh.colors.begin() + std::ptrdiff_t(std::min(mesh.colors.size(), mesh.positions.size())));
  colors.resize(mesh.positions.size(), Color32{255, 255, 255, 255});
  return colors;
}

void uploadColors(const MeshBuffers::Gpu& gpu, const Mesh& mesh, bool fresh) {
  const std::vector<Color32> colors = colorsOf(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.colors);
  const auto bytes = GLsizeiptr(colors.size() * sizeof(Color32));
  if (fresh) {
    glBufferData(GL_ARRAY_BUFFER, bytes, colors.data(),
                 mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  } else {
    // Writes into the existing storage, which fits only while the vertex count equals that of the
    // last full upload.
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, colors.data());
  }
}

void uploadAll(MeshBuffers::Gpu& gpu, const Mesh& mesh) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.geometry);
    glGenBuffers(1, &gpu.colors);
    glGenBuffers(1, &gpu.indices);
  }
  // Bound before the rest because the vertex array records the attribute pointers and the index
  // buffer binding.
  glBindVertexArray(gpu.vao);
  std::vector<GeometryVertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : Vec3(0)};
  glBindBuffer(GL_ARRAY_BUFFER, gpu.geometry);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GeometryVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                        reinterpret_cast<const void*>(offsetof(GeometryVertex, normal)));
  uploadColors(gpu, mesh, true);
  glEnableVertexAttribArray(2);
  // Takes its source from the buffer `uploadColors` left bound; normalising turns byte 255 into
  // 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Color32), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
}
}  // namespace

MeshBuffers::~MeshBuffers() {
  for (auto& [mesh, gpu] : meshes_) release(gpu);
}

const MeshBuffers::Gpu& MeshBuffers::prepare(const std::shared_ptr<Mesh>& mesh, Counts& counts) {
  Gpu& gpu = meshes_[mesh.get()];
  // Neither owner ordering before the other means the same owner, and this works even when the old
  // mesh has expired. A new entry's empty owner differs too, and releasing it deletes nothing.
  if (gpu.owner.owner_before(mesh) || mesh.owner_before(gpu.owner)) {
    release(gpu);
    gpu.owner = mesh;
  }
  switch (uploadNeeded(gpu.state, *mesh)) {
    case MeshUpload::Full:
      uploadAll(gpu, *mesh);
      ++counts.full;
      break;
    case MeshUpload::ColorsOnly:
      glBindVertexArray(gpu.vao);
      uploadColors(gpu, *mesh, false);
      ++counts.colorsOnly;
      break;
    case MeshUpload::None:
      glBindVertexArray(gpu.vao);
      break;
  }
  gpu.state = uploadedFrom(*mesh);
  return gpu;
}

void MeshBuffers::dropUnused() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      // Must come before the erase, since `Gpu` has no destructor to delete its GL names.
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshBuffers::release(Gpu& gpu) {
  if (gpu.vao) {
    glDeleteVertexArrays(1, &gpu.vao);
    const GLuint buffers[] = {gpu.geometry, gpu.colors, gpu.indices};
    glDeleteBuffers(3, buffers);
  }
  // Zeroes the names and the recorded state, so the next `uploadAll` generates new ones.
  gpu = {};
}

}  // namespace platform
