#pragma once
#include "platform/core/Component.hpp"

namespace game {

// A 3D object whose collider, when pressed, opens the game's page in a desktop game store.
class GoToWishlist : public platform::Component {
 public:
  void onPointerPressed() override;
};

}  // namespace game
