/*
 * Passes on the numbers of the back-plates that a small box at the end piece touches. Each
 * collider found leads to a Backer above it, which is asked for its number and then handed that
 * number back.
 */
#include "game/core/End.hpp"

#include "game/signals/Backer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace game {

namespace {
// GetNumber's answer for a plate that has no single number to give.
constexpr int kNoSingleNumber = 999;
// Half sizes, so the probe is a cube 0.1 wide.
const platform::Vec3 kProbeHalfSize{0.05f};
}  // namespace

void End::BackHit() {
  auto& physics = engine().system<platform::PhysicsWorld>();
  const auto touched =
      physics.overlapBox(transform().position(), kProbeHalfSize, platform::Quat(1, 0, 0, 0),
                         static_cast<platform::LayerMask>(backerTransmittersLayer));
  for (platform::Collider* collider : touched) {
    if (&collider->gameObject() == &gameObject()) continue;
    Backer* backer = collider->gameObject().getComponentInParent<Backer>();
    if (!backer) continue;
    // A back-plate touched at several contact points holds its number only until the first.
    const int number = backer->GetNumber();
    if (number != kNoSingleNumber) backer->BackHit(number);
  }
}

}  // namespace game
