/*
 * Turns JSON mesh descriptions into meshes and back, and passes material lookups to the functions
 * plugged in. `mesh` builds through `makeMesh`, which picks a primitive, a mesh file or inline
 * data, then records the description under the mesh's address with its version counters.
 * `describe` gives that description back while the counters still match and otherwise writes out
 * the mesh's data. One lock covers both tables, the parsed files and the descriptions. Bad input
 * is reported as a FieldError.
 */
#include "platform/scene/SceneResources.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Assets.hpp"
#include "platform/core/Fnv1a.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/core/Quote.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/FieldCodec.hpp"

namespace platform {

namespace {

// Far above any shipped mesh (the largest has a few hundred positions in 24 KB); a larger one
// would cost the load seconds and the memory gigabytes.
constexpr std::size_t kMaxMeshVertices = 1u << 16;
// 4 MiB, applied while reading the file; the vertex limit can only be checked once the JSON has
// been parsed.
constexpr std::size_t kMaxMeshFileBytes = 4u << 20;

// For error messages: at most six significant digits, so 2500000 reads as 2.5e+06.
std::string shortNumber(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
  return text;
}

// A file named by its contents (16 hex digits, as the scene writer names them) must hold them:
// two files swapped, or one edited by hand, would draw the wrong shape.
void checkContentName(const std::string& path, std::string_view text) {
  // Only a stem of exactly 16 digits or lowercase a to f is taken as a hash; a file such as
  // Plate.json passes unchecked.
  const std::string stem = std::filesystem::path(path).stem().string();
  const bool named = stem.size() == 16 && std::all_of(stem.begin(), stem.end(), [](char c) {
                       return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
                     });
  if (!named) return;
  // The scene writer hashes the contents and then adds one newline to the file, so exactly one is
  // taken off before hashing again.
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (fnv1aHex(text) != stem)
    throw FieldError(path + ": mesh file does not hold what its name says (its contents are " +
                     fnv1aHex(text) + ")");
}

// Reads the primitive's parameters through the field codecs, refusing unknown ones.
class Params {
 public:
  // Keeps a reference to the JSON, which must outlive this object.
  explicit Params(const Json& j) : j_(j) {}
  template <class V>
  V get(const char* key, V fallback) {
    // Noted even when the key is absent, since `refuseOthers` accepts just the keys that were
    // asked for.
    seen_.push_back(key);
    const auto it = j_.find(key);
    if (it == j_.end()) return fallback;
    try {
      // The codec returns a function that stores the value it read; `fallback` serves as its
      // target and is then returned.
      FieldCodec<V>::read(*it, noRefs_)(fallback);
    } catch (const FieldError& e) {
      throw FieldError(std::string("\"") + key + "\": " + e.what());
    }
    return fallback;
  }
  // Call it after the last `get`. For {"primitive": "box", "radius": 1} the box branch never asks
  // for a radius, so that key is refused instead of being silently ignored.
  void refuseOthers() const {
    for (const auto& [key, value] : j_.items()) {
      bool known = false;
      for (const std::string& s : seen_) known = known || s == key;
      if (!known) throw FieldError("unknown mesh key " + quote(key));
    }
  }

 private:
  // Mesh parameters are plain values: nothing here asks for objects or resources.
  struct NoRefs : ReadContext {
    int reference(const Json&, const std::type_info*,
                  std::function<bool(const Component&)>) override {
      throw FieldError("a reference is not a mesh parameter");
    }
    GameObject* object(int) const override { return nullptr; }
    std::shared_ptr<Mesh> mesh(const Json&) override { return nullptr; }
    int material(const std::string&) override {
      throw FieldError("a material is not a mesh parameter");
    }
    std::shared_ptr<Material> materialAt(int) const override { return nullptr; }
  };
  const Json& j_;
  std::vector<std::string> seen_;
  NoRefs noRefs_;
};

// Fills a new, empty mesh: indices are appended, and a throw leaves it half filled, so callers
// must discard it then. Positions come first because the other counts are checked against theirs.
void readData(Params& p, Mesh& m) {
  m.positions = p.get("positions", std::vector<Vec3>{});
  if (m.positions.size() > kMaxMeshVertices)
    throw FieldError("mesh has " + std::to_string(m.positions.size()) + " positions, more than " +
                     std::to_string(kMaxMeshVertices));
  // Written as a negated "within range" so that NaN is refused too: every comparison with NaN is
  // false.
  for (const Vec3& v : m.positions)
    if (!(std::abs(v.x) <= kMaxSceneCoordinate && std::abs(v.y) <= kMaxSceneCoordinate &&
          std::abs(v.z) <= kMaxSceneCoordinate))
      throw FieldError("mesh position (" + shortNumber(v.x) + ", " + shortNumber(v.y) + ", " +
                       shortNumber(v.z) + ") is outside -1000000 to 1000000");
  m.normals = p.get("normals", std::vector<Vec3>{});
  m.colors = p.get("colors", std::vector<Color32>{});
  const auto indices = p.get("indices", std::vector<int>{});
  const std::size_t n = m.positions.size();
  if (!m.normals.empty() && m.normals.size() != n)
    throw FieldError("mesh has " + std::to_string(m.normals.size()) + " normals for " +
                     std::to_string(n) + " positions");
  // Colours are one per position from here on; a mesh without any gets opaque white.
  if (m.colors.empty()) m.colors.assign(n, Color32{255, 255, 255, 255});
  if (m.colors.size() != n)
    throw FieldError("mesh has " + std::to_string(m.colors.size()) + " colors for " +
                     std::to_string(n) + " positions");
  // 6 indices make two triangles and 7 are refused; none at all is allowed. The division by 3 in
  // the next message is therefore exact.
  if (indices.size() % 3 != 0) throw FieldError("mesh indices are not whole triangles");
  if (indices.size() > 3 * kMaxMeshVertices)
    throw FieldError("mesh has " + std::to_string(indices.size() / 3) + " triangles, more than " +
                     std::to_string(kMaxMeshVertices));
  // Read as signed numbers so that a negative index is caught here before the cast could turn it
  // into a huge one. Without positions, any index is out of range.
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= n)
      throw FieldError("mesh index " + std::to_string(i) + " is out of range");
    m.indices.push_back(static_cast<std::uint32_t>(i));
  }
}

// The inverse of `readData`, plus the "dynamic" flag that `makeMesh` reads. "positions" is written
// even when empty; the scene writer recognises inline data by that key.
Json dataOf(const Mesh& m) {
  Json j;
  std::vector<Color32> colors = m.colors;
  std::vector<int> indices(m.indices.begin(), m.indices.end());
  struct Unused : WriteContext {
    Json reference(const GameObject*) override { return nullptr; }
    Json mesh(const Mesh&) override { return nullptr; }
    std::string material(const Material&) override { return {}; }
  } unused;
  j["positions"] = FieldCodec<std::vector<Vec3>>::write(m.positions, unused);
  if (!m.normals.empty()) j["normals"] = FieldCodec<std::vector<Vec3>>::write(m.normals, unused);
  // Left out, colours read back white and indices none: a collider's hull is only points.
  const auto white = [](const Color32& c) { return c == Color32{255, 255, 255, 255}; };
  if (!std::all_of(colors.begin(), colors.end(), white))
    j["colors"] = FieldCodec<std::vector<Color32>>::write(colors, unused);
  if (!indices.empty()) j["indices"] = FieldCodec<std::vector<int>>::write(indices, unused);
  if (m.dynamic) j["dynamic"] = true;
  return j;
}

}  // namespace

SceneResources::SceneResources(std::string root)
    : root_(root.empty() ? assetsRoot().string() : std::move(root)) {}

// A null description means no mesh. The lock is taken before `makeMesh` because that may read or
// extend `files_`.
std::shared_ptr<Mesh> SceneResources::mesh(const Json& description) {
  if (description.is_null()) return nullptr;
  const std::lock_guard lock(*meshLock_);
  auto m = makeMesh(description);
  // Meshes that have gone are forgotten once the table has doubled, so that it stays within
  // twice the live set at a cost per mesh that does not grow with the scene.
  if (described_.size() >= 2 * describedAfterSweep_ + 64) {
    // The first sweep comes at 64 entries; if 40 survive it, the next comes at 2 * 40 + 64 = 144.
    std::erase_if(described_, [](const auto& entry) { return entry.second.mesh.expired(); });
    describedAfterSweep_ = described_.size();
  }
  // The versions are taken once the mesh is complete, so only later changes make the description
  // stale. Assigning replaces an entry left by a dead mesh at the same address, which a plain
  // insert would keep.
  described_.insert_or_assign(m.get(), Described{m, description, m->colorVersion(), m->geometryVersion()});
  return m;
}

// The caller holds `meshLock_`. "primitive" is looked for before "file", and inline data is what
// remains; a description with both keys fails in `refuseOthers`.
std::shared_ptr<Mesh> SceneResources::makeMesh(const Json& d) {
  if (!d.is_object()) detail::expected("mesh description", d);
  Params p(d);
  std::shared_ptr<Mesh> m;
  if (d.contains("primitive")) {
    const std::string kind = p.get("primitive", std::string());
    if (kind == "box") {
      m = Mesh::box(p.get("size", Vec3(1)));
    } else if (kind == "cylinder") {
      m = Mesh::cylinder(p.get("radius", 0.5f), p.get("length", 1.f), p.get("sides", 16));
    } else if (kind == "sphere") {
      m = Mesh::sphere(p.get("radius", 0.5f), p.get("rings", 8), p.get("sectors", 16));
    } else if (kind == "quad") {
      m = Mesh::quad(p.get("size", Vec2(1)));
    } else {
      throw FieldError("unknown primitive " + quote(kind) +
                       " (one of box, cylinder, sphere, quad)");
    }
  } else if (d.contains("file")) {
    // A copy, so recolouring this mesh or changing its "dynamic" flag leaves the cached one as it
    // was.
    m = std::make_shared<Mesh>(meshFile(p.get("file", std::string())));
  } else {
    m = std::make_shared<Mesh>();
    readData(p, *m);
  }
  // Guarded because the fallback colour would otherwise overwrite the mesh's own colours. It comes
  // after the shape, when there are vertices to colour.
  if (d.contains("color")) m->setColor(p.get("color", Color32{}));
  m->dynamic = p.get("dynamic", false);
  p.refuseOthers();
  return m;
}

// Each file name is parsed once; later changes on disk go unnoticed by this object. A failed read
// throws before anything is stored, so the next call tries again. The reference stays good because
// entries are never removed.
const Mesh& SceneResources::meshFile(const std::string& file) {
  if (auto it = files_.find(file); it != files_.end()) return *it->second;
  const std::string path = printable(root_ + "/" + file);
  const RegularFileRead read = readRegularFile(root_ + "/" + file, kMaxMeshFileBytes);
  if (!read.exists) throw FieldError(path + ": cannot open mesh file");
  if (!read.ok()) throw FieldError(path + ": cannot read mesh file (" + read.problem() + ")");
  checkContentName(path, read.text);
  Json j;
  try {
    j = Json::parse(read.text);
  } catch (const Json::exception& e) {
    throw FieldError(path + ": " + jsonErrorMessage(e));
  }
  auto m = std::make_shared<Mesh>();
  try {
    if (!j.is_object()) detail::expected("mesh data", j);
    Params p(j);
    readData(p, *m);
    // A mesh file may hold only positions, normals, colors and indices. "color" and "dynamic"
    // belong in the description that names the file, which is why the scene writer moves "dynamic"
    // out of the contents.
    p.refuseOthers();
  } catch (const FieldError& e) {
    throw FieldError(path + ": " + e.what());
  }
  return *files_.emplace(file, std::move(m)).first->second;
}

Json SceneResources::describe(const Mesh& mesh) const {
  const std::lock_guard lock(*meshLock_);
  const auto it = described_.find(&mesh);
  if (it != described_.end()) {
    const Described& d = it->second;
    // The weak pointer guards against a mesh made in code at the address of a dead one: the old
    // entry locks to null and does not match. A mesh recoloured or reshaped since fails on its
    // versions, so its present data is written instead.
    if (d.mesh.lock().get() == &mesh && d.colorVersion == mesh.colorVersion() &&
        d.geometryVersion == mesh.geometryVersion())
      return d.description;
  }
  return dataOf(mesh);
}

std::shared_ptr<Material> SceneResources::material(Engine& engine, const std::string& path) const {
  if (!resolve_) throw FieldError("no material resolver for " + quote(path));
  auto m = resolve_(engine, path);
  if (!m) throw FieldError("unknown material " + quote(path));
  return m;
}

// Empty when no namer is set; the scene writer logs a warning for an empty name.
std::string SceneResources::materialName(Engine& engine, const Material& material) const {
  return name_ ? name_(engine, material) : std::string();
}

}  // namespace platform
