#pragma once
#include "content/levels/LevelSource.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

// The title: one tappable letter button a grid step apart along +x, each drawn as a block
// letter in front of its disc, facing the start view; the whole word breathes.
void buildTitle(platform::Scene& scene, platform::GameObject& root, const TitleSource& title);

// A ring behind a button that swells and shrinks forever, to draw the eye to it.
void buildPulse(platform::Scene& scene, platform::GameObject& root, const platform::Vec3& at,
                const platform::Quat& rotation);

}  // namespace content
