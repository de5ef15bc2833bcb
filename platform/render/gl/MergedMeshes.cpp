/*
 * Merges the meshes of all drawn renderers, transformed to world space on the CPU, into one shared
 * set of vertex and index buffers. `prepare` keeps the slot layout if it still fits or builds a
 * new one, refreshes each renderer's slot in CPU arrays, then uploads what changed. A slot
 * remembers what its data was made from, so an unchanged renderer costs only comparisons. The
 * result is one index range per item, in the order of the items.
 */
#include "platform/render/gl/MergedMeshes.hpp"

#include "platform/render/gl/Gl.hpp"

#include <algorithm>
#include <utility>

#include "platform/render/FaceEdges.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {

namespace {
constexpr std::size_t kMostFaceEdges = 4096;

Color tintOf(const DrawItem& item) {
  Color tint = item.renderer->sharedMaterial()->color();
  if (!item.transparent) tint.a = 1;  // an opaque material ignores alpha
  return tint;
}

// A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1, while
// (-1, -1, 1) gives 1 and is a mere rotation.
bool mirroring(const Mat4& model) { return glm::determinant(glm::mat3(model)) < 0; }

// Compares ownership, not addresses, so a new mesh placed where a destroyed one lay is not
// mistaken for it. An empty weak pointer matches no live mesh, which makes a fresh slot count as
// new.
bool sameMesh(const std::weak_ptr<Mesh>& a, const std::shared_ptr<Mesh>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

// `begin` and `end` count elements, not bytes: for 12-byte elements, 2 to 5 writes 36 bytes at
// offset 24.
template <typename T>
void send(GLenum target, unsigned buffer, const std::vector<T>& data, std::size_t begin,
          std::size_t end) {
  glBindBuffer(target, buffer);
  glBufferSubData(target, GLintptr(begin * sizeof(T)), GLsizeiptr((end - begin) * sizeof(T)),
                  data.data() + begin);
}

template <typename T>
void allocate(GLenum target, unsigned buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), GL_DYNAMIC_DRAW);
}
}  // namespace

// Keeps a single span: adding 10 elements at 0 and 10 at 90 yields 0 to 100, so the untouched ones
// between are sent as well.
void MergedMeshes::Dirty::add(std::size_t first, std::size_t count) {
  begin = std::min(begin, first);
  end = std::max(end, first + count);
}

MergedMeshes::MergedMeshes() {
  glGenVertexArrays(1, &vao_);
  GLuint buffers[5];
  glGenBuffers(5, buffers);
  geometryBuffer_ = buffers[0];
  colorBuffer_ = buffers[1];
  edgeBuffer_ = buffers[2];
  contactBuffer_ = buffers[3];
  indexBuffer_ = buffers[4];
  // The bound vertex array records each attribute with the buffer bound at that moment, so every
  // buffer is bound just before its attributes are described.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, geometryBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GeometryVertex),
                        reinterpret_cast<const void*>(offsetof(GeometryVertex, normal)));
  glBindBuffer(GL_ARRAY_BUFFER, colorBuffer_);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Color), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, edgeBuffer_);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, contactBuffer_);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  // The vertex array also stores this binding, so it must come before the array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

MergedMeshes::~MergedMeshes() {
  glDeleteVertexArrays(1, &vao_);
  const GLuint buffers[] = {geometryBuffer_, colorBuffer_, edgeBuffer_, contactBuffer_, indexBuffer_};
  glDeleteBuffers(5, buffers);
}

const std::vector<MergedMeshes::Range>& MergedMeshes::prepare(const std::vector<DrawItem>& items,
                                                              Counts& counts) {
  if (!layoutFits(items)) layOut(items);
  // The caller gets a reference to this member, so its contents last only until the next call.
  ranges_.clear();
  for (const DrawItem& item : items) {
    // `at` finds every renderer, because `layoutFits` has just looked each one up or `layOut` has
    // just added it.
    Slot& slot = slots_[slotOf_.at(item.renderer)];
    update(slot, item, counts);
    // A trailing part-triangle would join the next renderer's indices: leave it out.
    ranges_.push_back({slot.firstIndex, slot.uploaded.indexCount / 3 * 3});
  }
  // Bound before uploading, since binding the index buffer changes whichever vertex array is
  // current. It stays bound on return.
  glBindVertexArray(vao_);
  upload();
  return ranges_;
}

// The same renderers with the same sizes, and the opaque ones still in drawing order (it decides
// which of two equally near faces shows).
bool MergedMeshes::layoutFits(const std::vector<DrawItem>& items) {
  if (items.size() != slots_.size()) return false;
  std::size_t lastOpaque = 0;
  // Lets an opaque item in slot 0 pass the strictly rising test below.
  bool first = true;
  for (const DrawItem& item : items) {
    const auto found = slotOf_.find(item.renderer);
    if (found == slotOf_.end()) return false;
    const Slot& slot = slots_[found->second];
    const Mesh& mesh = *item.renderer->sharedMesh();
    // Only sizes matter here; new contents of the same size are rewritten in place by `update`.
    if (slot.uploaded.vertexCount != mesh.positions.size() ||
        slot.uploaded.indexCount != mesh.indices.size())
      return false;
    if (!item.transparent) {
      // Opaque slots must rise: 0, 2, 5 fits, but 0, 5, 2 forces a new layout. Transparent items
      // are not tested, so sorting them anew keeps the layout.
      if (!first && found->second <= lastOpaque) return false;
      lastOpaque = found->second;
      first = false;
    }
  }
  return true;
}

// Packs the meshes end to end: with 24 and 8 vertices they start at 0 and 24. Slots get their
// sizes but no mesh, so `update` then treats each as new and fills it.
void MergedMeshes::layOut(const std::vector<DrawItem>& items) {
  slots_.clear();
  slotOf_.clear();
  std::size_t vertices = 0, indices = 0;
  for (const DrawItem& item : items) {
    const Mesh& mesh = *item.renderer->sharedMesh();
    Slot slot;
    slot.renderer = item.renderer;
    slot.firstVertex = vertices;
    slot.firstIndex = indices;
    slot.uploaded.vertexCount = mesh.positions.size();
    slot.uploaded.indexCount = mesh.indices.size();
    vertices += mesh.positions.size();
    indices += mesh.indices.size();
    slotOf_[item.renderer] = slots_.size();
    slots_.push_back(slot);
  }
  geometry_.assign(vertices, {});
  colors_.assign(vertices, {});
  edges_.assign(vertices, Vec4(kFar));
  contacts_.assign(vertices, 0);
  indices_.assign(indices, 0);
  reallocate_ = true;
}

void MergedMeshes::update(Slot& slot, const DrawItem& item, Counts& counts) {
  const std::shared_ptr<Mesh>& shared = item.renderer->sharedMesh();
  const Mesh& mesh = *shared;
  // The ownership test catches a swapped mesh whose versions and sizes happen to equal the old
  // one's.
  const bool newMesh = !sameMesh(slot.mesh, shared) ||
                       uploadNeeded(slot.uploaded, mesh) == MeshUpload::Full;
  const bool moved = slot.model != item.model;
  const Color tint = tintOf(item);
  const bool recoloured = newMesh || slot.uploaded.colorVersion != mesh.colorVersion() ||
                          slot.tint != tint;
  const Material& material = *item.renderer->sharedMaterial();
  const bool resurfaced = newMesh || material.edgeLines() != slot.edgeLines ||
                          material.contactShade() != slot.contactShade;
  if (!newMesh && !moved && !recoloured && !resurfaced) return;
  // The write methods read their inputs from the slot, so each field must be stored before the
  // call that uses it.
  slot.mesh = shared;
  slot.edgeLines = material.edgeLines();
  slot.contactShade = material.contactShade();
  if (resurfaced) writeSurface(slot, mesh);
  slot.model = item.model;
  slot.tint = tint;
  slot.uploaded = uploadedFrom(mesh);
  if (newMesh || moved) {
    writeGeometry(slot, mesh);
    const bool mirrored = mirroring(item.model);
    // Indices depend on the transform only through mirroring, so ordinary movement leaves them
    // alone.
    if (newMesh || mirrored != slot.mirrored) {
      slot.mirrored = mirrored;
      writeIndices(slot, mesh);
    }
    ++counts.full;
  } else {
    // Counts any update that left the geometry alone, including a change of edge lines or contact
    // shade only.
    ++counts.colorsOnly;
  }
  if (recoloured) writeColors(slot, mesh);
}

void MergedMeshes::writeGeometry(const Slot& slot, const Mesh& mesh) {
  // The inverse transpose keeps normals perpendicular under uneven scale: scale (2, 1, 1) turns
  // normal (1, 1, 0) into (0.5, 1, 0). Lengths are not restored here.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(slot.model)));
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0);
    geometry_[slot.firstVertex + i] = {Vec3(slot.model * Vec4(mesh.positions[i], 1)),
                                       normalMatrix * normal};
  }
  geometryDirty_.add(slot.firstVertex, mesh.positions.size());
}

// White where a mesh has fewer colours than vertices.
void MergedMeshes::writeColors(const Slot& slot, const Mesh& mesh) {
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Color32 c = i < mesh.colors.size() ? mesh.colors[i] : Color32{255, 255, 255, 255};
    // Bytes become 0..1 fractions times the tint: red 255 under a tint of 0.5 gives 0.5.
    colors_[slot.firstVertex + i] = {float(c.r) / 255.f * slot.tint.r,
                                     float(c.g) / 255.f * slot.tint.g,
                                     float(c.b) / 255.f * slot.tint.b,
                                     float(c.a) / 255.f * slot.tint.a};
  }
  colorsDirty_.add(slot.firstVertex, mesh.positions.size());
}

void MergedMeshes::writeSurface(const Slot& slot, const Mesh& mesh) {
  std::fill_n(contacts_.begin() + std::ptrdiff_t(slot.firstVertex), mesh.positions.size(),
              slot.contactShade ? 1.f : 0.f);
  contactsDirty_.add(slot.firstVertex, mesh.positions.size());
  if (slot.edgeLines) {
    const std::vector<Vec4>& edges = faceEdgesOf(mesh);
    // Relies on one edge entry per vertex; a longer list would run into the next slot.
    std::copy(edges.begin(), edges.end(), edges_.begin() + std::ptrdiff_t(slot.firstVertex));
  } else {
    std::fill_n(edges_.begin() + std::ptrdiff_t(slot.firstVertex), mesh.positions.size(), Vec4(kFar));
  }
  edgesDirty_.add(slot.firstVertex, mesh.positions.size());
}

// Caches by the exact bits of positions and indices, so separate meshes of equal shape share one
// result. A later call may empty the cache, so the returned reference must be used at once.
const std::vector<Vec4>& MergedMeshes::faceEdgesOf(const Mesh& mesh) {
  BitsKey key;
  key.reserve(3 * mesh.positions.size() + mesh.indices.size());
  appendBits(key, mesh.positions.data(), 3 * mesh.positions.size());
  appendBits(key, mesh.indices.data(), mesh.indices.size());
  if (const auto it = faceEdges_.find(key); it != faceEdges_.end()) return it->second;
  // Bounded: a program that meets ever new shapes (a level generator) starts over.
  if (faceEdges_.size() >= kMostFaceEdges) faceEdges_.clear();
  return faceEdges_.emplace(std::move(key), faceEdges(mesh)).first->second;
}

// Indices point into the merged vertices; a mirroring transform turns each triangle over so
// that its front still faces the same way.
void MergedMeshes::writeIndices(const Slot& slot, const Mesh& mesh) {
  const auto base = std::uint32_t(slot.firstVertex);
  // Whole triangles only: of 8 indices 6 are written, matching the range `prepare` hands out.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::uint32_t* out = &indices_[slot.firstIndex + i];
    // With base 24, triangle 0, 1, 2 becomes 24, 25, 26, or 24, 26, 25 when mirrored.
    out[0] = base + mesh.indices[i];
    out[1] = base + mesh.indices[slot.mirrored ? i + 2 : i + 1];
    out[2] = base + mesh.indices[slot.mirrored ? i + 1 : i + 2];
  }
  indicesDirty_.add(slot.firstIndex, mesh.indices.size());
}

void MergedMeshes::upload() {
  // After a new layout the sizes may differ, so the buffers get new storage filled from the whole
  // arrays, and the dirty spans are not needed.
  if (std::exchange(reallocate_, false)) {
    allocate(GL_ARRAY_BUFFER, geometryBuffer_, geometry_);
    allocate(GL_ARRAY_BUFFER, colorBuffer_, colors_);
    allocate(GL_ARRAY_BUFFER, edgeBuffer_, edges_);
    allocate(GL_ARRAY_BUFFER, contactBuffer_, contacts_);
    allocate(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
  } else {
    if (geometryDirty_.begin < geometryDirty_.end)
      send(GL_ARRAY_BUFFER, geometryBuffer_, geometry_, geometryDirty_.begin, geometryDirty_.end);
    if (colorsDirty_.begin < colorsDirty_.end)
      send(GL_ARRAY_BUFFER, colorBuffer_, colors_, colorsDirty_.begin, colorsDirty_.end);
    if (edgesDirty_.begin < edgesDirty_.end)
      send(GL_ARRAY_BUFFER, edgeBuffer_, edges_, edgesDirty_.begin, edgesDirty_.end);
    if (contactsDirty_.begin < contactsDirty_.end)
      send(GL_ARRAY_BUFFER, contactBuffer_, contacts_, contactsDirty_.begin, contactsDirty_.end);
    if (indicesDirty_.begin < indicesDirty_.end)
      send(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_, indicesDirty_.begin,
           indicesDirty_.end);
  }
  // Cleared on both paths, or the next call would send these spans again.
  geometryDirty_ = colorsDirty_ = edgesDirty_ = contactsDirty_ = indicesDirty_ = {};
}

}  // namespace platform
