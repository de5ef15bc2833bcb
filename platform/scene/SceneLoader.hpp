#pragma once
// Builds scenes from scene files (assets/scenes/<name>.json):
//
//   {"objects": [{"name": "Root", "id": "root", "layer": 0, "active": true,
//                 "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//                 "components": [{"type": "Hook", "enabled": true, "retractSpeed": 2,
//                                 "end": "Root/Hook/End"}],
//                 "children": [...]}]}
//
// Rotations are Euler degrees [x, y, z] or a quaternion [x, y, z, w]. References name an object
// of the same file by path ("Root/Hook/End") or by id ({"id": "end"}). Every number must fit a
// float (whole-number fields an int); a position's coordinates lie within -1e6 to 1e6, a scale's
// factors within 0 to 1e4.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneResources.hpp"

namespace platform {

class SceneParser;

// A scene file read and checked but not yet built: the slow part of a load. Made on any thread,
// built on the main thread by SceneLoader::build.
struct PreparedScene {
  PreparedScene();
  ~PreparedScene();
  std::string file;
  std::string error;                    // why the file cannot be loaded; empty when it can
  std::unique_ptr<SceneParser> parser;  // the checked descriptions, when it can
};

// A scene file prepared a part at a time (the read, the JSON, then the objects a batch at a time),
// so that a frame loop without threads can spread the work over frames. Made by
// SceneLoader::begin; the loader must outlive it.
class ScenePreparation {
 public:
  // `text`: the file's text, when it is already read. A bad file ends with the error line
  // `SceneLoader::prepare` gives.
  ScenePreparation(const ComponentRegistry& registry, SceneResources& resources, std::string file,
                   std::optional<std::string> text);
  ~ScenePreparation();
  ScenePreparation(const ScenePreparation&) = delete;
  ScenePreparation& operator=(const ScenePreparation&) = delete;

  // Does the next part; false once nothing is left (prepared, or found bad).
  bool step();
  // Does whatever is left and hands over the result.
  std::unique_ptr<PreparedScene> finish();

 private:
  void fail(const std::string& why);

  enum class Part { Read, ParseText, TopLevel, Objects, Done };
  std::unique_ptr<PreparedScene> prepared_;
  Part part_;
  std::string text_;  // read, not yet parsed
  Json json_;         // parsed, its objects being read
};

class SceneLoader {
 public:
  // Both must outlive the loader.
  SceneLoader(const ComponentRegistry& registry, SceneResources& resources);

  // Adds the file's objects to `scene` (not yet finished). A bad file adds nothing and gives one
  // line "<file>: <object path>: component "<type>": field "<name>": <what is wrong>".
  [[nodiscard]] bool load(Scene& scene, const std::string& path, std::string* error) const;
  // Same, from text; `file` names it in messages.
  [[nodiscard]] bool loadText(Scene& scene, const std::string& text, const std::string& file,
                std::string* error) const;

  // The two halves of `load`. `prepare` reads and checks the file and may run on any thread
  // (it touches no engine state); `build` looks up the materials and adds the objects to
  // `scene`, on the main thread, failing as `load` does.
  [[nodiscard]] std::unique_ptr<PreparedScene> prepare(const std::string& path) const;
  [[nodiscard]] std::unique_ptr<PreparedScene> prepareText(const std::string& text,
                                                           const std::string& file) const;
  [[nodiscard]] bool build(PreparedScene& prepared, Scene& scene, std::string* error) const;
  // `prepare` in parts.
  [[nodiscard]] std::unique_ptr<ScenePreparation> begin(const std::string& path) const;

  // Where `source` finds scene files by default: the resources' root + "/scenes".
  std::string scenesDir() const { return resources_.root() + "/scenes"; }

  // A scene source finding scene "Level3" at <scenesDir>/Level3.json (default: the resources'
  // root + "/scenes"), logging the error line of a bad file. It reads through this loader, which
  // must outlive it.
  SceneSource source(std::string scenesDir = {}) const;

 private:
  const ComponentRegistry& registry_;
  SceneResources& resources_;
};

}  // namespace platform
