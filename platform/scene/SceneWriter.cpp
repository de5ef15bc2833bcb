#include "platform/scene/SceneWriter.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "platform/core/Fnv1a.hpp"
#include "platform/core/Log.hpp"

namespace platform {

namespace {

// Writes `text` to `path` through a new file and a rename; false with the reason in `error`.
bool writeAtomically(const std::filesystem::path& path, const std::string& text, const char* what,
                     std::string* error) {
  // Of this writer alone: another process may be writing the same file at once (and under node
  // every process has the same pid).
  const std::filesystem::path temp = path.string() + ".new" + std::to_string(std::random_device{}());
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      if (error) *error = path.string() + ": cannot write " + what;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    if (error) *error = path.string() + ": cannot replace " + what + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// Names referenced objects by path, falling back to ids where a path would find another object
// (two siblings of one name) or none; the ids are added to the objects afterwards.
class SceneWriteContext : public WriteContext {
 public:
  // With a mesh folder, meshes given inline are gathered as files (name -> contents) instead.
  SceneWriteContext(const Scene& scene, const SceneResources& resources, const std::string& meshFolder)
      : scene_(scene), resources_(resources), meshFolder_(meshFolder) {}

  Json reference(const GameObject* target) override {
    if (!target) return nullptr;
    if (&target->scene() != &scene_) {
      log::warning("scene \"" + scene_.name() + "\": a reference to \"" + target->path() +
                   "\" leaves the scene and is written as none");
      return nullptr;
    }
    const std::string path = target->path();
    if (scene_.find(path) == target) return path;
    auto [it, added] = ids_.emplace(target, "");
    if (added) it->second = path + "#" + std::to_string(ids_.size());
    return Json{{"id", it->second}};
  }
  Json mesh(const Mesh& m) override {
    Json description = resources_.describe(m);
    if (meshFolder_.empty() || !description.is_object() || !description.contains("positions"))
      return description;
    // The file holds the data; how this renderer uses it stays in the scene.
    Json reference = Json::object();
    if (auto dynamic = description.find("dynamic"); dynamic != description.end()) {
      reference["dynamic"] = *dynamic;
      description.erase(dynamic);
    }
    std::string contents = description.dump();
    const std::string file = meshFolder_ + "/" + fnv1aHex(contents) + ".json";
    meshFiles_.emplace(file, std::move(contents));
    reference["file"] = file;
    return reference;
  }
  const std::map<std::string, std::string>& meshFiles() const { return meshFiles_; }
  std::string material(const Material& m) override {
    std::string name = resources_.materialName(scene_.engine(), m);
    if (name.empty()) log::warning("a material with no resource path is written as none");
    return name;
  }

  void addIds(const GameObject& o, Json& j) const {
    if (auto it = ids_.find(&o); it != ids_.end()) j["id"] = it->second;
    if (!j.contains("children")) return;
    Json& children = j["children"];
    for (std::size_t i = 0; i < o.children().size(); ++i) addIds(*o.children()[i], children[i]);
  }

 private:
  const Scene& scene_;
  const SceneResources& resources_;
  std::string meshFolder_;
  std::map<const GameObject*, std::string> ids_;
  std::map<std::string, std::string> meshFiles_;
};

Json objectJson(const GameObject& o, const ComponentRegistry& registry, WriteContext& ctx) {
  Json j;
  j["name"] = o.name();
  if (o.layer() != 0) j["layer"] = o.layer();
  if (!o.activeSelf()) j["active"] = false;
  // Only what differs from the identity, so plain objects stay one-liners.
  const Transform& t = o.transform();
  Json transform = Json::object();
  if (t.localPosition() != Vec3(0))
    transform["position"] = FieldCodec<Vec3>::write(t.localPosition(), ctx);
  if (Json r = FieldCodec<Quat>::write(t.localRotation(), ctx); r != Json::parse("[0, 0, 0]"))
    transform["rotation"] = std::move(r);
  if (t.localScale() != Vec3(1)) transform["scale"] = FieldCodec<Vec3>::write(t.localScale(), ctx);
  if (!transform.empty()) j["transform"] = std::move(transform);
  Json components = Json::array();
  for (const auto& c : o.components()) {
    const Component& component = *c;
    const ComponentTypeInfo* type = registry.typeOf(component);
    if (!type) {
      log::warning(o.path() + ": a component of unregistered type " + typeid(component).name() +
                   " is left out of the scene file");
      continue;
    }
    Json cj;
    cj["type"] = type->name();
    if (!c->enabled()) cj["enabled"] = false;
    for (const auto& f : type->fields()) cj[f->name()] = f->write(*c, ctx);
    components.push_back(std::move(cj));
  }
  if (!components.empty()) j["components"] = std::move(components);
  if (!o.children().empty()) {
    Json children = Json::array();
    for (const auto& child : o.children()) children.push_back(objectJson(*child, registry, ctx));
    j["children"] = std::move(children);
  }
  return j;
}

bool holdsOnlyValues(const Json& j) {
  for (const Json& e : j)
    if (e.is_structured()) return false;
  return true;
}

// Indented like dump(2), but a list or object of plain values stays on one line: vectors and
// colours read as [1, 2, 3], not one number per line.
void format(const Json& j, int indent, std::string& out) {
  if (!j.is_structured()) {
    out += j.dump();
    return;
  }
  const bool object = j.is_object();
  const bool oneLine = j.empty() || holdsOnlyValues(j);
  const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    out += first ? "" : ",";
    out += oneLine ? (first ? "" : " ") : "\n" + pad;
    if (object) out += Json(it.key()).dump() + ": ";
    format(it.value(), indent + 2, out);
    first = false;
  }
  if (!oneLine) out += "\n" + std::string(static_cast<std::size_t>(indent), ' ');
  out += object ? '}' : ']';
}

}  // namespace

SceneWriter::SceneWriter(const ComponentRegistry& registry, const SceneResources& resources)
    : registry_(registry), resources_(resources) {}

namespace {

Json sceneJson(const Scene& scene, const ComponentRegistry& registry, SceneWriteContext& ctx) {
  Json objects = Json::array();
  for (const auto& root : scene.roots()) objects.push_back(objectJson(*root, registry, ctx));
  for (std::size_t i = 0; i < scene.roots().size(); ++i) ctx.addIds(*scene.roots()[i], objects[i]);
  return Json{{"objects", std::move(objects)}};
}

}  // namespace

Json SceneWriter::toJson(const Scene& scene) const {
  SceneWriteContext ctx(scene, resources_, "");
  return sceneJson(scene, registry_, ctx);
}

void SceneWriter::writeMeshFiles(std::filesystem::path root, std::string folder) {
  meshRoot_ = std::move(root);
  meshFolder_ = std::move(folder);
}

bool SceneWriter::write(const Scene& scene, const std::string& path, std::string* error) const {
  SceneWriteContext ctx(scene, resources_, meshFolder_);
  std::string text;
  format(sceneJson(scene, registry_, ctx), 0, text);
  text += "\n";
  // The meshes first: a scene on disk never names a file that is not there. Scenes built at the
  // same time may write the same file; it has the same contents either way.
  for (const auto& [file, contents] : ctx.meshFiles())
    if (!writeAtomically(meshRoot_ / file, contents + "\n", "mesh file", error)) return false;
  return writeAtomically(path, text, "scene file", error);
}

}  // namespace platform
