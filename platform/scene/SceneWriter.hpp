#pragma once
// Writes a scene built in code back as a scene file that SceneLoader reads to the same values.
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

 private:
  const ComponentRegistry& registry_;
  const SceneResources& resources_;
};

}  // namespace platform
