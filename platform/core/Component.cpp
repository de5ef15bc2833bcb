/*
 * Passes a component's requests on to its object and that object's engine, so routines and
 * transform() need an attached object.
 */
#include "platform/core/Component.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace platform {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // A component can be switched before it is attached, when there is no engine to tell.
  if (object_) engine().noteActivityChange();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
  return engine().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) { engine().stopRoutine(id); }
void Component::stopAllRoutines() { engine().stopRoutinesOf(*this); }

}  // namespace platform
