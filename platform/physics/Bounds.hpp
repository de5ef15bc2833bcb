#pragma once
// One Bounds for the whole engine: renderers and colliders report the same box type.
#include "platform/core/Bounds.hpp"
