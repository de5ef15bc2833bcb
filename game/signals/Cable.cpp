/*
 * Sends a signal through touching cables, or gathers the same route without acting on it. Hit and
 * Reach share one walk over the contact points, so a change to its order or tests affects both;
 * each recurses through neighbouring cables and needs its own guard against loops.
 */
#include "game/signals/Cable.hpp"

#include "game/core/Hook.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/ContactProbe.hpp"
#include "game/signals/Transmitter.hpp"
#include "platform/core/Engine.hpp"

namespace game {

void Cable::onCreate() { transmitters = gameObject().getComponentsInChildren<Transmitter>(); }

template <class OnHook, class OnAntena, class OnCable>
void Cable::ForEachTouching(OnHook onHook, OnAntena onAntena, OnCable onCable) {
  for (Transmitter* point : transmitters) {
    for (platform::GameObject* touched : ContactProbe::Touching(*point, transmittersLayer)) {
      if (Hook* hook = touched->getComponentInParent<Hook>()) {
        onHook(*hook);
        continue;
      }
      Cable* other = touched->getComponentInParent<Cable>();
      if (!other) continue;
      // An antenna counts here when it also has a Cable above it; testing for it first sends the
      // signal to its partners instead of through that cable's own Hit.
      if (Antena* antena = touched->getComponentInParent<Antena>())
        onAntena(*antena);
      else
        onCable(*other);
    }
  }
}

void Cable::Hit(SignalType signalType) {
  if (wasUsed || !gameObject().activeInHierarchy()) return;
  // Marked before the queries, so a loop back to this cable ends the traversal.
  wasUsed = true;
  ForEachTouching(
      [signalType](Hook& hook) {
        if (signalType == SignalType::Rotate)
          hook.Rotate();
        else
          hook.Move();
      },
      [signalType](Antena& antena) { antena.SendCable(signalType); },
      [signalType](Cable& other) { other.Hit(signalType); });
  // The mark outlasts this call, so a second signal arriving before the next physics step is
  // dropped too.
  startRoutine(UsableAgain());
}

void Cable::Reach(SignalReach& reach) {
  // The gathered list is the loop guard here: from A to B and back to A, the second visit finds A
  // listed and returns. wasUsed stays untouched.
  if (reach.Has(this) || !gameObject().activeInHierarchy()) return;
  reach.cables.push_back(this);
  ForEachTouching([&reach](Hook& hook) { reach.Add(&hook); },
                  [&reach](Antena& antena) {
                    reach.antennas.push_back(&antena);
                    antena.ReachThrough(reach);
                  },
                  [&reach](Cable& other) { other.Reach(reach); });
}

platform::Routine Cable::UsableAgain() {
  co_await platform::NextPhysicsStep{};
  wasUsed = false;
}

}  // namespace game
