#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneResources.hpp"

namespace platform {

// Reads a whole scene file into plain descriptions first, checking everything, references
// included; only then makes objects. So a bad file leaves the engine untouched. Parsing touches
// no engine state (meshes are made, materials only named), so it may run on any thread;
// looking up materials and building run on the main thread.
class SceneParser : public ReadContext {
 public:
  SceneParser(const ComponentRegistry& registry, SceneResources& resources)
      : registry_(registry), resources_(resources) {}

  // Throws FieldError "<object path>: component "<type>": field "<name>": <what is wrong>".
  void parse(const Json& file);
  // The same parse in parts, for a frame loop that spreads it over frames: `start` checks the
  // top level, each `parseSome` reads up to `count` more objects (`file` must outlive them) and
  // returns true once all are read and their references resolved. Throws as `parse` does.
  void start(const Json& file);
  bool parseSome(std::size_t count);
  // Looks up the materials the file names among `engine`'s shared ones (the engine the scene
  // will be built in); throws FieldError as `parse` does.
  void resolveMaterials(Engine& engine);
  // Adds the parsed objects to `scene`, its materials looked up; cannot fail.
  void build(Scene& scene);

  int reference(const Json& j, const std::type_info* component,
                std::function<bool(const Component&)> hasType) override;
  GameObject* object(int token) const override;
  std::shared_ptr<Mesh> mesh(const Json& j) override { return resources_.mesh(j); }
  int material(const std::string& path) override;
  std::shared_ptr<Material> materialAt(int token) const override {
    return materials_[static_cast<std::size_t>(token)].material;
  }

 private:
  struct ComponentEntry {
    const ComponentTypeInfo* type;
    bool enabled = true;
    std::vector<std::function<void(Component&)>> assigns;
  };
  struct ObjectEntry {
    std::string name, id, path;
    int parent = -1;
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<ComponentEntry> components;
    std::vector<int> children;
    GameObject* built = nullptr;
  };
  struct ReferenceSpec {
    Json target;
    const std::type_info* component;
    std::function<bool(const Component&)> hasType;
    std::string where;
    int object = -1;
  };
  struct MaterialSpec {
    std::string path, where;
    std::shared_ptr<Material> material;
  };

  // An object of the file still to read.
  struct Pending {
    const Json* json;
    int parent;
    std::string parentPath;
    std::size_t index;  // in its list
    int depth;          // 1 at the top level
  };

  void queueObjects(const Json& list, int parent, const std::string& parentPath, int depth);
  void parseObject(const Json& j, int parent, const std::string& where, int depth);
  void parseTransform(ObjectEntry& o, const Json& j);
  void parseComponent(ObjectEntry& o, const Json& j, std::size_t index);
  void resolveReferences();
  // Objects by parent and name (the first of each), once all are read.
  void indexObjects();
  int findPath(std::string_view path) const;
  int findId(const std::string& id) const;
  std::string typeName(const std::type_info& type) const;

  const ComponentRegistry& registry_;
  SceneResources& resources_;
  std::vector<ObjectEntry> objects_;  // parents before children, in file order
  struct ChildKey {
    int parent;
    std::string_view name;
    bool operator==(const ChildKey&) const = default;
  };
  struct ChildKeyHash {
    std::size_t operator()(const ChildKey& k) const {
      return std::hash<std::string_view>()(k.name) ^ (std::hash<int>()(k.parent) * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_map<ChildKey, int, ChildKeyHash> byName_;  // views into objects_' names
  std::unordered_map<std::string, int> byId_;                // filled as objects are read
  std::vector<ReferenceSpec> references_;
  std::vector<MaterialSpec> materials_;
  std::string where_;  // the field being read, for reference messages
  std::vector<Pending> pending_;  // next to read at the back
};

}  // namespace platform
