#pragma once
// The object layers of the game's colliders, named once: the prefab builders put objects on them
// and the components probe them. Layers 0 to 5 are the engine's (5 is the UI).
#include "platform/physics/LayerMask.hpp"

namespace game {

struct Layers {
  // Contact points of hooks and cables, probed by cables.
  static constexpr int kContact = 6;
  // The tight button colliders the pointer ray tests first, then the larger helpers.
  static constexpr int kButton = 7;
  static constexpr int kButtonHelper = 8;
  // Contact points of the back-plates, probed by backers and hook ends.
  static constexpr int kBackerContact = 10;
  // The colliders perspective antennas look for.
  static constexpr int kPerspectiveAntenna = 11;
  // Tips of switchers' extender pieces.
  static constexpr int kExtenderTip = 12;

  static constexpr platform::LayerMask mask(int layer) { return platform::layerBit(layer); }
};

}  // namespace game
