#pragma once
#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

// An extender piece under a switcher's part: a bar from `from` to `tip` (local to `parent`) and
// an `ExtenderRemover` tip with a layer-12 collider at `tip`. The piece hides itself at level
// start unless the tip touches something beyond its switcher.
platform::GameObject& buildExtender(platform::Scene& scene, platform::GameObject& parent,
                                    const platform::Vec3& from, const platform::Vec3& tip);

}  // namespace content
