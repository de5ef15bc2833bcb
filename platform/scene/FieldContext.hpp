#pragma once
// What a field needs from the loader or the writer beyond its own value: other objects of the
// scene, meshes and materials.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

class Component;
class GameObject;
class Material;
class Mesh;

// Keys keep their order, so written scene files read name first and children last.
using Json = nlohmann::ordered_json;

// Scene positions and mesh coordinates stay within this of the origin: far beyond any level, and
// well inside what floats and the physics can work with.
constexpr float kMaxSceneCoordinate = 1e6f;

// A value that does not fit its field; the loader adds the file, object and field to it.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading happens before any object exists; references are checked once the whole tree has been
// read and resolved only when every object has been made.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // A reference ("Root/Hook/End", {"id": "end"} or null). When `component` is given, the target
  // must carry a component for which `hasType` is true. Returns a token for `object`.
  virtual int reference(const Json& j, const std::type_info* component,
                        std::function<bool(const Component&)> hasType) = 0;
  // The object a token stands for (nullptr for a null reference); valid once all objects exist.
  virtual GameObject* object(int token) const = 0;
  virtual std::shared_ptr<Mesh> mesh(const Json& j) = 0;
  // A material by resource path: a token for `materialAt`. Materials are looked up only once
  // the whole file has been read, on the main thread, so that reading may run on another.
  virtual int material(const std::string& path) = 0;
  // The material a token stands for; valid once materials have been looked up.
  virtual std::shared_ptr<Material> materialAt(int token) const = 0;
};

class WriteContext {
 public:
  virtual ~WriteContext() = default;
  // A path, or {"id": ...} when the path would not find this same object again; null for none.
  virtual Json reference(const GameObject* target) = 0;
  virtual Json mesh(const Mesh& mesh) = 0;
  virtual std::string material(const Material& material) = 0;
};

// "number", "string", ... for messages.
std::string jsonKind(const Json& j);
// The library's message without its tag ("parse error at line 3, column 7: ...", "number
// overflow parsing '1e400'"), with the bytes it quotes from the file made printable.
std::string jsonErrorMessage(const Json::exception& e);

}  // namespace platform
