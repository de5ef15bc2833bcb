/*
 * Holds the tagged object weakly, so an id does not keep it alive; a null pointer leaves the id
 * empty.
 */
#include "platform/tween/TweenId.hpp"

#include "platform/core/GameObject.hpp"

namespace platform {

TweenId::TweenId(const GameObject* object) {
  if (object) object_ = object->weak_from_this();
}

TweenId::TweenId(const Component* component) {
  if (component) object_ = component->weak_from_this();
}

}  // namespace platform
