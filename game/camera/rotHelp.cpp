/*
 * Looks up a camera once, then logs each frame how far the two forward directions agree.
 */
#include "game/camera/rotHelp.hpp"

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"

namespace game {

void rotHelp::onFirstFrame() { cam = platform::refTo(engine().findFirst<platform::Camera>()); }

void rotHelp::onFrame() {
  if (!cam) return;
  const platform::Vec3 own = platform::normalized(transform().forward());
  const platform::Vec3 camera = platform::normalized(cam->transform().forward());
  // Both vectors have length 1, so 1 means parallel, 0 perpendicular and -1 opposite.
  platform::log::info(std::to_string(glm::dot(own, camera)));
}

}  // namespace game
