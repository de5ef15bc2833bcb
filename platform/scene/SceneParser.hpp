#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneResources.hpp"

namespace platform {

// Reads a whole scene file into plain descriptions first, checking everything, references
// included; only then makes objects. So a bad file leaves the engine untouched.
class SceneParser : public ReadContext {
 public:
  // Materials are the shared ones of `engine`, which the scene will be built in.
  SceneParser(const ComponentRegistry& registry, SceneResources& resources, Engine& engine)
      : registry_(registry), resources_(resources), engine_(engine) {}

  // Throws FieldError "<object path>: component "<type>": field "<name>": <what is wrong>".
  void parse(const Json& file);
  // Adds the parsed objects to `scene`; cannot fail.
  void build(Scene& scene);

  int reference(const Json& j, const std::type_info* component,
                std::function<bool(const Component&)> hasType) override;
  GameObject* object(int token) const override;
  std::shared_ptr<Mesh> mesh(const Json& j) override { return resources_.mesh(j); }
  std::shared_ptr<Material> material(const std::string& path) override {
    return resources_.material(engine_, path);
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

  void parseObjects(const Json& list, int parent, const std::string& parentPath);
  void parseObject(const Json& j, int parent, const std::string& where);
  void parseTransform(ObjectEntry& o, const Json& j);
  void parseComponent(ObjectEntry& o, const Json& j, std::size_t index);
  void resolveReferences();
  int findPath(std::string_view path) const;
  int findId(const std::string& id) const;
  std::string typeName(const std::type_info& type) const;

  const ComponentRegistry& registry_;
  SceneResources& resources_;
  Engine& engine_;
  std::vector<ObjectEntry> objects_;  // parents before children, in file order
  std::vector<ReferenceSpec> references_;
  std::string where_;  // the field being read, for reference messages
};

}  // namespace platform
