#pragma once
#include "platform/scene/SceneResources.hpp"

namespace platform {

// Scene resources under the assets root whose materials are the render module's shared ones
// (Materials::load by resource path, written back by the path each was loaded by).
SceneResources makeSceneResources();

}  // namespace platform
