#pragma once
#include "platform/scene/SceneResources.hpp"

namespace platform {

// Scene resources under the assets root whose materials are the shared ones of the engine a
// scene is built in (Materials::of(engine).load by resource path, written back by the path each
// was loaded by).
SceneResources makeSceneResources();

}  // namespace platform
