#pragma once
#include <cstdint>

namespace platform {

// One bit per object layer (0 to 31).
using LayerMask = std::uint32_t;

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
// What a ray tests when given no mask: everything but the "ignore rays" layer.
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }

}  // namespace platform
