#pragma once
#include <vector>

#include "game/core/Layers.hpp"
#include "game/core/SignalType.hpp"
#include "game/signals/SignalReach.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/LayerMask.hpp"

namespace game {

class Antena;
class Hook;
class Transmitter;

// Carries a signal to whatever touches its contact points: hooks, other cables, antennas.
// Connections are found by overlap at every hit, so moving a cable rewires it.
class Cable : public platform::Component {
 public:
  // Passes the signal on, depth first, within this call. A used or inactive cable drops it.
  void Hit(SignalType signalType);

  // Gathers what a hit would reach now, as `Hit` passes it on, without moving anything.
  void Reach(SignalReach& reach);

  // True from a hit until the next physics step.
  bool IsUsed() const { return wasUsed; }

  void onCreate() override;

 private:
  platform::Routine UsableAgain();
  // Calls one of the three for each hook, antenna or further cable touching a contact point, in
  // the order a signal visits them.
  template <class OnHook, class OnAntena, class OnCable>
  void ForEachTouching(OnHook onHook, OnAntena onAntena, OnCable onCable);

  bool wasUsed = false;
  std::vector<Transmitter*> transmitters;
  platform::LayerMask transmittersLayer = Layers::mask(Layers::kContact);
};

}  // namespace game
