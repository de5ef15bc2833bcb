#include "game/camera/CameraComponents.hpp"

#include "game/camera/ArcBall.hpp"
#include "game/camera/LookAtCamera.hpp"
#include "game/camera/StaticArcball.hpp"
#include "game/camera/TrailerRot.hpp"
#include "game/camera/rotHelp.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace game {

void RegisterCameraComponents(platform::ComponentRegistry& registry) {
  // The drag sensitivity is fixed at creation, whatever a scene says, so it is not a field.
  registry.add<ArcBall>("ArcBall").field("radius", &ArcBall::radius);
  registry.add<LookAtCamera>("LookAtCamera");
  registry.add<StaticArcball>("StaticArcball");
  registry.add<rotHelp>("rotHelp");
  registry.add<TrailerRot>("TrailerRot")
      .field("videoTrailerRot", &TrailerRot::videoTrailerRot)
      .field("TrailerRotTime", &TrailerRot::TrailerRotTime);
}

}  // namespace game
