/*
 * Puts an object on a physics layer and fits it with a new box collider on each call.
 */
#include "content/prefabs/ContactCollider.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"

namespace content {

void addBoxCollider(platform::GameObject& object, int layer, const platform::Vec3& size) {
  object.setLayer(layer);
  object.addComponent<platform::BoxCollider>().setSize(size);
}

}  // namespace content
