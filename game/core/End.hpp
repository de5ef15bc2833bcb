#pragma once
#include "game/core/Layers.hpp"
#include "platform/core/Component.hpp"

namespace game {

// The back of a hook. Its object is the tween id of every end-piece animation; when the chain
// is out it reports to the back-plate it sits against.
class End : public platform::Component {
 public:
  // Layers of back-plate contact points (layer 10).
  int backerTransmittersLayer = Layers::mask(Layers::kBackerContact);

  // Gives each touched back-plate holding a single number that number.
  void BackHit();
};

}  // namespace game
