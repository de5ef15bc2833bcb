/*
 * Gives markers the rotation handed in and sets their local scale to one at start.
 */
#include "game/camera/LookAtCamera.hpp"

#include "platform/core/Transform.hpp"

namespace game {

void LookAtCamera::UpdateButtonPos(const platform::Quat& rot) { transform().setRotation(rot); }

void LookAtCamera::onFirstFrame() { transform().setLocalScale(platform::Vec3(1)); }

}  // namespace game
