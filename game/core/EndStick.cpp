/*
 * Finds out by ray casts where a hook's chain runs beside its end stick and shows the matching
 * piece. Setup leaves its finding in `endStickType`, which End_Look reads afterwards to choose the
 * middle piece.
 */
#include "game/core/EndStick.hpp"

#include "game/core/Hook.hpp"
#include "game/core/Part.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game {

namespace {
constexpr float kShortProbe = 0.3f;
constexpr float kLongProbe = 0.9f;

void showIf(const platform::Ref<platform::GameObject>& piece, bool shown) {
  if (piece) piece->setActive(shown);
}
}  // namespace

bool EndStick::ProbeOwnChain(float along) const {
  const Hook* ownHook = gameObject().getComponentInParent<Hook>();
  // The ray starts `along` units to the stick's negative right side and runs forward.
  const platform::Vec3 origin = transform().position() - transform().right() * along;
  const auto hits =
      engine().system<platform::PhysicsWorld>().raycastAll(origin, transform().forward());
  // Every hit is looked at, not just the nearest, because another hook may lie in front of the own
  // chain.
  for (const auto& hit : hits) {
    const platform::GameObject& hitObject = hit.collider->gameObject();
    if (hitObject.getComponentInParent<Part>() && hitObject.getComponentInParent<Hook>() == ownHook)
      return true;
  }
  return false;
}

void EndStick::Setup() {
  endStickType = 0;
  if (ProbeOwnChain(kShortProbe)) {
    endStickType = 1;
    Show(true, false, false);
  }
  // The long probe runs second, so it wins when both find the chain.
  if (ProbeOwnChain(kLongProbe)) {
    endStickType = 2;
    Show(false, true, false);
  }
  if (endStickType == 0) Show(false, false, false);
}

void EndStick::SetMiddleShort() { Show(false, false, true); }

void EndStick::Show(bool shortSide, bool longSide, bool middle) {
  showIf(side_Short, shortSide);
  showIf(side_Long, longSide);
  showIf(middle_Short, middle);
}

}  // namespace game
