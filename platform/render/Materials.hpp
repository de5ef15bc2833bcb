#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Engine.hpp"
#include "platform/render/Material.hpp"

namespace platform {

// An engine's shared materials by resource path: "Materials/InGameMaterial_Fade" reads
// <assets root>/materials/InGameMaterial_Fade.json once; later loads return the same material.
// Each engine has its own (`Materials::of`), so a change to one engine's shared material never
// shows in another's.
// A missing or broken file logs one error line and gives a magenta stand-in, so the mistake shows.
// File: {"color": [r, g, b, a] (0..1), "kind": "opaque" | "transparent", "edgeLines": bool
// (optional, false)}.
class Materials {
 public:
  [[nodiscard]] static Materials& of(Engine& engine) { return engine.resource<Materials>(); }

  [[nodiscard]] std::shared_ptr<Material> load(std::string_view resourcePath);
  // The resource path a shared material was loaded by (for writing scenes back); empty for
  // materials made in code and for renderers' own copies.
  [[nodiscard]] std::string pathOf(const Material& material) const;

  static constexpr Color kMissingColor{1, 0, 1, 1};

 private:
  std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded_;
};

}  // namespace platform
