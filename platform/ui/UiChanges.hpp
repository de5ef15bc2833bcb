#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace platform {

// Called by every UI setter, so the UI system can tell in one compare of its engine's counter
// whether anything it shows changed since the last frame (and ask for a redraw only then).
// A component not yet on an object is seen when it is added.
inline void noteUiChange(const Component& c) {
  if (c.hasObject()) c.engine().noteUiChange();
}

}  // namespace platform
