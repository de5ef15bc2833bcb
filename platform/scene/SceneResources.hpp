#pragma once
// Meshes and materials as scene files name them. Meshes are named primitives
// ({"primitive": "box", "size": [1, 2, 1]}, "cylinder" radius/length/sides, "sphere"
// radius/rings/sectors, "quad" size), mesh files ({"file": "Meshes/Plate.json"}, holding
// positions, normals, colors and indices) or such data inline. Materials are resource paths
// handed to the resolver that the drawing side plugs in, for the engine the scene is built in.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/FieldContext.hpp"

namespace platform {

class Engine;

using MaterialResolver = std::function<std::shared_ptr<Material>(Engine& engine, const std::string& path)>;
// The resource path of a material of the engine's, for writing scenes back.
using MaterialNamer = std::function<std::string(Engine& engine, const Material&)>;

class SceneResources {
 public:
  // Mesh files are looked up under `root` (the assets folder by default).
  explicit SceneResources(std::string root = {});

  const std::string& root() const { return root_; }
  void setMaterialResolver(MaterialResolver r) { resolve_ = std::move(r); }
  void setMaterialNamer(MaterialNamer n) { name_ = std::move(n); }

  // A new mesh for each call (meshes may be recoloured one by one); remembers its description
  // so that writing gives it back. Throws FieldError on a bad description or file. Safe from any
  // thread: scene files are read ahead of their load on another.
  std::shared_ptr<Mesh> mesh(const Json& description);
  // The description a mesh was made from, or its data inline for one made in code.
  Json describe(const Mesh& mesh) const;

  // Throws FieldError when there is no resolver or it knows no such material.
  std::shared_ptr<Material> material(Engine& engine, const std::string& path) const;
  std::string materialName(Engine& engine, const Material& material) const;

 private:
  std::shared_ptr<Mesh> makeMesh(const Json& description);
  const Mesh& meshFile(const std::string& file);

  // Held over the mesh tables; a pointer, so that resources can still be moved.
  std::unique_ptr<std::mutex> meshLock_ = std::make_unique<std::mutex>();
  std::string root_;
  MaterialResolver resolve_;
  MaterialNamer name_;
  std::map<std::string, std::shared_ptr<const Mesh>> files_;
  struct Described {
    std::weak_ptr<Mesh> mesh;
    Json description;
    std::uint64_t colorVersion, geometryVersion;  // changed since: the description is stale
  };
  // By the mesh's address; an address used again by a newer mesh holds the newer one.
  std::unordered_map<const Mesh*, Described> described_;
  std::size_t describedAfterSweep_ = 0;
};

}  // namespace platform
