#pragma once
#include <cstdint>
#include <vector>

#include "game/signals/AntenaType.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace content {

struct AntennaLayout {
  game::AntenaType type = game::AntenaType::Zero;
  platform::Vec3 position{0};
  // Local to the antenna: its own cable's contact points, where other cables plug in.
  std::vector<platform::Vec3> cablePoints;
  // Local to the antenna: its back-plate's contact points, and the numbers it waits for.
  std::vector<platform::Vec3> backerPoints;
  std::vector<std::int32_t> numbers;
};

// An antenna: `Antena` and its own `Backer` on one object; a `Look` body with the four kind
// variants, the inside dot, its own cable, its back-plate contact points and, for the
// perspective kind, a layer-11 collider at its centre.
platform::GameObject& buildAntenna(platform::Scene& scene, platform::GameObject* parent,
                                   const AntennaLayout& layout);

}  // namespace content
