#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Mesh;
}  // namespace platform

namespace content {

inline constexpr std::string_view kOpaqueMaterial = "Materials/InGameMaterial_Opaque";

// Gives `object` a renderer drawing `mesh` with the shared material at `materialPath`.
void addMesh(platform::GameObject& object, std::shared_ptr<platform::Mesh> mesh,
             std::string_view materialPath = kOpaqueMaterial);

}  // namespace content
