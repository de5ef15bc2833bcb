#include "game/signals/Cable.hpp"

#include "game/core/Hook.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/ContactProbe.hpp"
#include "game/signals/Transmitter.hpp"
#include "platform/core/Engine.hpp"

namespace game {

void Cable::onCreate() { transmitters = gameObject().getComponentsInChildren<Transmitter>(); }

void Cable::Hit(SignalType signalType) {
  if (wasUsed || !gameObject().activeInHierarchy()) return;
  // Marked before the queries, so a loop back to this cable ends the traversal.
  wasUsed = true;
  for (Transmitter* point : transmitters)
    for (platform::GameObject* touched : ContactProbe::Touching(*point, transmittersLayer))
      PassTo(*touched, signalType);
  startRoutine(UsableAgain());
}

void Cable::PassTo(const platform::GameObject& touched, SignalType signalType) {
  if (Hook* hook = touched.getComponentInParent<Hook>()) {
    if (signalType == SignalType::Rotate)
      hook->Rotate();
    else
      hook->Move();
    return;
  }
  Cable* other = touched.getComponentInParent<Cable>();
  if (!other) return;
  if (Antena* antena = touched.getComponentInParent<Antena>())
    antena->SendCable(signalType);
  else
    other->Hit(signalType);
}

platform::Routine Cable::UsableAgain() {
  co_await platform::NextPhysicsStep{};
  wasUsed = false;
}

}  // namespace game
