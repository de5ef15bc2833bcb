#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.hpp"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace game {

class Cable;

// Lights what a held button's signal would reach: the cables it would run along and the hooks it
// would arrive at draw with brighter copies of their materials until `Off`. A faint light (the
// pointer resting on the button) lifts them less.
class RouteLight {
 public:
  void On(Cable& from, bool faint = false);
  void Off();

 private:
  struct Lit {
    platform::Ref<platform::MeshRenderer> renderer;
    std::shared_ptr<platform::Material> own, lit;
  };
  std::vector<Lit> lit;
};

}  // namespace game
