#pragma once
// Tracks which trigger pairs touch from one physics step to the next; private to the physics folder.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/physics/CollisionScene.hpp"

namespace platform {

class Component;

class TriggerContacts {
 public:
  // Finds the pairs touching now and reports those that did not touch at the previous call
  // to both of their objects. While nothing they depend on changed, the pairs are those of the
  // previous call, so there is nothing to look for.
  void update(CollisionScene& scene);

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Begin {
    Ref<Collider> a, b;
  };
  // Calls onTriggerBegin(other) on the components of self's object while both sides last.
  void notify(const Ref<Collider>& self, const Ref<Collider>& other);

  std::optional<CollisionScene::PairsState> touchingAt_;  // what `touching_` was found from
  std::vector<PairKey> touching_;  // sorted
  std::vector<PairKey> nowTouching_;
  std::vector<CollisionScene::ColliderPair> pairs_;
  std::vector<Begin> begins_;
  std::vector<Ref<Component>> listeners_;
};

}  // namespace platform
