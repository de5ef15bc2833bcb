/*
 * Turns the scene's overlapping trigger pairs into begin events. An update finds the pairs
 * touching now, collects those missing from the list kept from the last search, and tells both
 * objects of each. The lists are swapped before the first callback runs, so callbacks start from
 * finished bookkeeping.
 */
#include "platform/physics/TriggerContacts.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"

namespace platform {

namespace {
bool alive(const Ref<Collider>& c) { return c && !c->gameObject().destroyed(); }
}  // namespace

void TriggerContacts::update(CollisionScene& scene) {
  const CollisionScene::PairsState state = scene.pairsState();
  if (touchingAt_ == state) {
    scene.stepBroadphase();
    return;
  }
  touchingAt_ = state;
  scene.overlappingTriggerPairs(pairs_);
  nowTouching_.clear();
  begins_.clear();
  for (const auto& [a, b] : pairs_) {
    const PairKey key{CollisionScene::idOf(*a), CollisionScene::idOf(*b)};
    nowTouching_.push_back(key);
    // The search needs `touching_` sorted. Nothing here sorts it, so the scene must hand over its
    // pairs in ascending id order.
    if (!std::binary_search(touching_.begin(), touching_.end(), key))
      begins_.push_back({refTo(a), refTo(b)});
  }
  std::swap(touching_, nowTouching_);
  // Callbacks may deactivate or destroy anything, so every delivery checks both sides again.
  for (const Begin& begin : begins_) {
    notify(begin.a, begin.b);
    notify(begin.b, begin.a);
  }
}

void TriggerContacts::notify(const Ref<Collider>& self, const Ref<Collider>& other) {
  if (!alive(self) || !alive(other)) return;
  // Listeners are gathered as references first, so a callback that changes the object's components
  // cannot upset this loop.
  listeners_.clear();
  for (const auto& c : self->gameObject().components()) listeners_.emplace_back(c);
  for (const Ref<Component>& listener : listeners_) {
    if (!alive(self) || !alive(other)) return;
    if (Component* c = listener.get(); c && c->isActiveAndEnabled()) c->onTriggerBegin(*other);
  }
}

}  // namespace platform
