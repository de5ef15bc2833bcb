#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Material.hpp"

namespace platform {

// Shared materials by resource path: "Materials/InGameMaterial_Fade" reads
// <assets root>/materials/InGameMaterial_Fade.json once; later loads return the same material.
// A missing or broken file logs one error line and gives a magenta stand-in, so the mistake shows.
// File: {"color": [r, g, b, a] (0..1), "kind": "opaque" | "transparent"}.
class Materials {
 public:
  [[nodiscard]] static std::shared_ptr<Material> load(std::string_view resourcePath);
  // The resource path a shared material was loaded by (for writing scenes back); empty for
  // materials made in code and for renderers' own copies.
  static std::string pathOf(const Material& material);
  // Forgets every loaded material (tests that change shared materials start afresh).
  static void clearCache();

  static constexpr Color kMissingColor{1, 0, 1, 1};
};

}  // namespace platform
