#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.hpp"

namespace platform {
class GameObject;
class Material;
class MeshRenderer;
class Scene;
}  // namespace platform

namespace game {

// The buttons of a level and the ring that marks one drawn unlit, greyed and dimmed, while they
// take no presses, so that a press meanwhile is seen to be refused; lit again as they were.
class UnlitButtons {
 public:
  void Dim(const platform::Scene& level);
  void Light();

 private:
  void DimUnder(const platform::GameObject& object);
  // Each renderer with the material it had.
  std::vector<std::pair<platform::Ref<platform::MeshRenderer>, std::shared_ptr<platform::Material>>>
      dimmed;
};

}  // namespace game
