#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace game {

class GameControler;

// Paints an element's vertices red around contact points, holds the red, then fades it back to
// the basic colour. Also picks the element's shared material at creation.
class ElementColor : public platform::Component {
 public:
  void SetHitPosition(const std::vector<platform::Vec3>& hitpos);
  void StartUpdating(bool restartLevel);

  void onCreate() override;
  void onFrame() override;
};

}  // namespace game
