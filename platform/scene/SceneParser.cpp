/*
 * Checks a scene's JSON into a flat list of object entries and later builds the real objects from
 * it. start queues the top-level objects, parseSome takes them off the queue and adds their
 * children, and once the queue is empty the references are resolved against the whole list.
 * Component fields become assignments to run later; those for references and materials hold
 * tokens, which are indices into the parser's own lists. resolveMaterials has to run before build,
 * which creates everything and then runs the assignments. Bad input is thrown as a FieldError with
 * its place in front.
 */
#include "platform/scene/SceneParser.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/core/Quote.hpp"

namespace platform {

namespace {

constexpr float kMaxScale = 1e4f;
// Four times the deepest shipped scene: no file of ours comes near it, and every walk down a
// tree that loads stays shallow.
constexpr int kMaxDepth = 24;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw FieldError(where + ": " + what);
}

// A misspelt key is refused here; otherwise it would be skipped and the default kept without a
// word.
void refuseUnknownKeys(const Json& j, std::initializer_list<std::string_view> known,
                       const std::string& where) {
  for (const auto& [key, value] : j.items()) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || k == key;
    if (!ok) fail(where, "unknown key " + quote(key));
  }
}

// Reads one plain value of an object or transform, naming it in the message.
template <class V>
void readPlain(const Json& j, const char* key, V& out, ReadContext& ctx, const std::string& where) {
  // A missing key leaves `out` as it was, so the caller's default stands.
  const auto it = j.find(key);
  if (it == j.end()) return;
  try {
    FieldCodec<V>::read(*it, ctx)(out);
  } catch (const FieldError& e) {
    fail(where, std::string("\"") + key + "\": " + e.what());
  }
}

}  // namespace

void SceneParser::parse(const Json& file) {
  start(file);
  while (!parseSome(SIZE_MAX)) {
  }
}

// `file` must stay alive and unchanged until parseSome returns true, because the queue keeps
// pointers into it.
void SceneParser::start(const Json& file) {
  if (!file.is_object()) fail("top level", "expected object, got " + jsonKind(file));
  refuseUnknownKeys(file, {"objects"}, "top level");
  const auto objects = file.find("objects");
  if (objects == file.end()) fail("top level", "no \"objects\" list");
  queueObjects(*objects, -1, "", 1);
}

bool SceneParser::parseSome(std::size_t count) {
  for (; count > 0 && !pending_.empty(); --count) {
    // Taken out before parseObject runs, since that may push children onto pending_ and move its
    // elements.
    const Pending next = std::move(pending_.back());
    pending_.pop_back();
    const Json& j = *next.json;
    const std::string prefix = next.parentPath.empty() ? "" : next.parentPath + "/";
    // Without a usable name the object is known by its place: the third child of Root is reported
    // as Root/[2].
    const std::string unnamed = prefix + "[" + std::to_string(next.index) + "]";
    if (!j.is_object()) fail(unnamed, "expected object, got " + jsonKind(j));
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string()) fail(unnamed, "expected \"name\" string");
    parseObject(j, next.parent, prefix + printable(name->get<std::string>()), next.depth);
  }
  if (!pending_.empty()) return false;
  resolveReferences();
  return true;
}

// Last first: the list is taken from the back, so objects come in file order, each one's
// children before its next sibling, as a walk down the file would meet them.
void SceneParser::queueObjects(const Json& list, int parent, const std::string& parentPath, int depth) {
  const std::string where = parentPath.empty() ? "objects" : parentPath + ": \"children\"";
  if (!list.is_array()) fail(where, "expected array, got " + jsonKind(list));
  // Top-level objects have depth 1, so an object at depth 24 may have an empty children list but
  // no child.
  if (depth > kMaxDepth && !list.empty())
    fail(where, "objects nested " + std::to_string(depth) + " deep, more than " +
                    std::to_string(kMaxDepth));
  for (std::size_t i = list.size(); i-- > 0;)
    pending_.push_back({&list[i], parent, parentPath, i, depth});
}

void SceneParser::parseObject(const Json& j, int parent, const std::string& where, int depth) {
  refuseUnknownKeys(j, {"name", "id", "layer", "active", "transform", "components", "children"},
                    where);
  // Children are parsed later and store this index as their parent, so a parent sits before its
  // children in objects_; build counts on that.
  const int index = static_cast<int>(objects_.size());
  objects_.push_back({});
  if (parent >= 0) objects_[parent].children.push_back(index);
  {
    ObjectEntry& o = objects_.back();
    o.name = j["name"].get<std::string>();
    o.path = where;
    o.parent = parent;
    readPlain(j, "id", o.id, *this, where);
    // An empty id counts as none, so several objects may have it. try_emplace leaves the first
    // owner in place, which lets the message name it.
    if (!o.id.empty())
      if (const auto [other, added] = byId_.try_emplace(o.id, index); !added)
        fail(where, "id " + quote(o.id) + " is already used by " + objects_[other->second].path);
    readPlain(j, "layer", o.layer, *this, where);
    if (o.layer < 0 || o.layer > 31) fail(where, "\"layer\": expected 0 to 31");
    readPlain(j, "active", o.active, *this, where);
    if (const auto t = j.find("transform"); t != j.end()) parseTransform(o, *t);
    if (const auto list = j.find("components"); list != j.end()) {
      if (!list->is_array()) fail(where, "\"components\": expected array, got " + jsonKind(*list));
      for (std::size_t i = 0; i < list->size(); ++i) parseComponent(o, (*list)[i], i);
    }
  }
  if (const auto children = j.find("children"); children != j.end())
    queueObjects(*children, index, where, depth + 1);
}

void SceneParser::parseTransform(ObjectEntry& o, const Json& j) {
  const std::string where = o.path + ": transform";
  if (!j.is_object()) fail(where, "expected object, got " + jsonKind(j));
  refuseUnknownKeys(j, {"position", "rotation", "scale"}, where);
  readPlain(j, "position", o.position, *this, where);
  readPlain(j, "rotation", o.rotation, *this, where);
  readPlain(j, "scale", o.scale, *this, where);
  const auto all = [](const Vec3& v, auto inRange) {
    return inRange(v.x) && inRange(v.y) && inRange(v.z);
  };
  if (!all(o.position, [](float c) { return std::abs(c) <= kMaxSceneCoordinate; }))
    fail(where, "\"position\": expected coordinates from -1000000 to 1000000, got " +
                    j.at("position").dump());
  // 0 is a folded part that grows in play.
  if (!all(o.scale, [](float c) { return c >= 0 && c <= kMaxScale; }))
    fail(where, "\"scale\": expected factors from 0 to 10000, got " + j.at("scale").dump());
}

void SceneParser::parseComponent(ObjectEntry& o, const Json& j, std::size_t index) {
  const std::string unnamed = o.path + ": component " + std::to_string(index);
  if (!j.is_object()) fail(unnamed, "expected object, got " + jsonKind(j));
  const auto typeName = j.find("type");
  if (typeName == j.end() || !typeName->is_string()) fail(unnamed, "expected \"type\" string");
  const std::string name = typeName->get<std::string>();
  const ComponentTypeInfo* type = registry_.find(name);
  if (!type) fail(o.path, "unknown component " + quote(name));

  ComponentEntry entry{type, true, {}};
  const std::string where = o.path + ": component " + quote(name);
  for (const auto& [key, value] : j.items()) {
    if (key == "type") continue;
    // reference and material copy where_ into their records, so that an error found after parsing
    // still names this field.
    where_ = where + ": field " + quote(key);
    if (key == "enabled") {
      if (!value.is_boolean()) fail(where_, "expected true or false, got " + jsonKind(value));
      entry.enabled = value.get<bool>();
      continue;
    }
    const FieldInfo* field = type->field(key);
    if (!field) fail(where, "unknown field " + quote(key));
    try {
      // Only read here; build runs it. Assignments for references and materials refer back to this
      // parser, so it has to outlive them.
      entry.assigns.push_back(field->read(value, *this));
    } catch (const FieldError& e) {
      fail(where_, e.what());
    }
  }
  o.components.push_back(std::move(entry));
}

int SceneParser::reference(const Json& j, const std::type_info* component,
                           std::function<bool(const Component&)> hasType) {
  // The object form must hold a string id and nothing else; a second key beside it is refused.
  const bool byId = j.is_object() && j.size() == 1 && j.contains("id") && j["id"].is_string();
  if (!j.is_null() && !j.is_string() && !byId)
    detail::expected("object path or {\"id\": ...}", j);
  // Recorded without a lookup, as the target may come later in the file. The token is the index in
  // references_.
  references_.push_back({j, component, std::move(hasType), where_});
  return static_cast<int>(references_.size()) - 1;
}

void SceneParser::indexObjects() {
  byName_.clear();
  byName_.reserve(objects_.size());
  // try_emplace keeps the first of several siblings with one name, so a path leads to the earliest
  // in the file.
  for (int i = 0; i < static_cast<int>(objects_.size()); ++i)
    byName_.try_emplace(ChildKey{objects_[i].parent, objects_[i].name}, i);
}

void SceneParser::resolveReferences() {
  indexObjects();
  for (ReferenceSpec& r : references_) {
    if (r.target.is_null()) continue;
    if (r.target.is_string()) {
      const std::string path = r.target.get<std::string>();
      r.object = findPath(path);
      if (r.object < 0) fail(r.where, "no object " + quote(path));
    } else {
      const std::string id = r.target["id"].get<std::string>();
      r.object = findId(id);
      if (r.object < 0) fail(r.where, "no object with id " + quote(id));
    }
    if (!r.component) continue;
    bool found = false;
    // Nothing is built yet, so the type test runs on the prototype of each component's type.
    for (const ComponentEntry& c : objects_[r.object].components)
      found = found || r.hasType(c.type->prototype());
    if (!found)
      fail(r.where, "object \"" + objects_[r.object].path + "\" has no component \"" +
                        typeName(*r.component) + "\"");
  }
}

// Only notes the path and returns its index as the token; resolveMaterials fills in the material.
// A path used twice gets two entries.
int SceneParser::material(const std::string& path) {
  materials_.push_back({path, where_, nullptr});
  return static_cast<int>(materials_.size()) - 1;
}

void SceneParser::resolveMaterials(Engine& engine) {
  for (MaterialSpec& m : materials_) {
    try {
      m.material = resources_.material(engine, m.path);
    } catch (const FieldError& e) {
      fail(m.where, e.what());
    }
  }
}

// A negative index stands for a null reference. The pointer is set by the first loop of build, so
// assignments may ask for it only after that.
GameObject* SceneParser::object(int token) const {
  const int o = references_[token].object;
  return o < 0 ? nullptr : objects_[o].built;
}

// The same rule as Scene::find: the first object of each name on the way down.
int SceneParser::findPath(std::string_view path) const {
  // Parent -1 stands for the top level. Root/Hook/End looks up Root under -1, Hook under Root's
  // index, then End under Hook's. The search never goes back: if the first Root has no Hook, a
  // second Root is not tried and the result is -1.
  int current = -1;
  while (true) {
    const auto slash = path.find('/');
    const auto found = byName_.find(ChildKey{current, path.substr(0, slash)});
    const int next = found == byName_.end() ? -1 : found->second;
    if (next < 0 || slash == std::string_view::npos) return next;
    current = next;
    path = path.substr(slash + 1);
  }
}

int SceneParser::findId(const std::string& id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? -1 : found->second;
}

// A type that is not registered falls back to the implementation's own name for it.
std::string SceneParser::typeName(const std::type_info& type) const {
  const ComponentTypeInfo* t = registry_.find(std::type_index(type));
  return t ? t->name() : type.name();
}

// The order of the passes matters: an assignment may point to any object or component, so all are
// made first, and afterLoad runs once the fields of all components are set.
void SceneParser::build(Scene& scene) {
  for (ObjectEntry& o : objects_) {
    GameObject* parent = o.parent >= 0 ? objects_[o.parent].built : nullptr;
    o.built = &scene.createObject(o.name, parent);
    o.built->setLayer(o.layer);
    o.built->transform().setLocalPosition(o.position);
    o.built->transform().setLocalRotation(o.rotation);
    o.built->transform().setLocalScale(o.scale);
  }
  std::vector<std::pair<Component*, const ComponentEntry*>> made;
  for (const ObjectEntry& o : objects_)
    for (const ComponentEntry& c : o.components) {
      Component& component = c.type->make(*o.built);
      component.setEnabled(c.enabled);
      made.emplace_back(&component, &c);
    }
  // Every object and component exists now, so references resolve.
  for (const auto& [component, entry] : made)
    for (const auto& assign : entry->assigns) assign(*component);
  for (const auto& [component, entry] : made) entry->type->afterLoad(*component);
  // Inactive objects are switched off only now, after afterLoad has run on all components.
  for (const ObjectEntry& o : objects_)
    if (!o.active) o.built->setActive(false);
}

}  // namespace platform
