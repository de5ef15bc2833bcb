#pragma once
#include <vector>

#include "game/core/Layers.hpp"
#include "game/core/SignalType.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/LayerMask.hpp"

namespace game {

class Transmitter;

// Carries a signal to whatever touches its contact points: hooks, other cables, antennas.
// Connections are found by overlap at every hit, so moving a cable rewires it.
class Cable : public platform::Component {
 public:
  // Passes the signal on, depth first, within this call. A used or inactive cable drops it.
  void Hit(SignalType signalType);

  // True from a hit until the next physics step.
  bool IsUsed() const { return wasUsed; }

  void onCreate() override;

 private:
  platform::Routine UsableAgain();
  void PassTo(const platform::GameObject& touched, SignalType signalType);

  bool wasUsed = false;
  std::vector<Transmitter*> transmitters;
  platform::LayerMask transmittersLayer = Layers::mask(Layers::kContact);
};

}  // namespace game
