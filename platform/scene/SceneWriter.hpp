#pragma once
// Writes a scene built in code back as a scene file that SceneLoader reads to the same values.
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneResources.hpp"

namespace platform {

class SceneWriter {
 public:
  SceneWriter(const ComponentRegistry& registry, const SceneResources& resources);

  // Registered components with all their registered fields; unregistered components are left
  // out with a warning. References become paths, or ids where a path is ambiguous.
  Json toJson(const Scene& scene) const;
  // Writes atomically (new file, then rename); false with one error line on failure.
  bool write(const Scene& scene, const std::string& path, std::string* error) const;

  // Meshes made in code are written once each as mesh files into `folder` (under the resources'
  // root, `root` on disk), named by their contents, instead of inline: scenes of many alike
  // pieces then hold each shape once, and scenes share them.
  void writeMeshFiles(std::filesystem::path root, std::string folder);

 private:
  const ComponentRegistry& registry_;
  const SceneResources& resources_;
  std::filesystem::path meshRoot_;
  std::string meshFolder_;
};

}  // namespace platform
