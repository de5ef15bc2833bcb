/*
 * Passes one press on to both hooks, without any signal or cable.
 */
#include "game/core/TestButton.hpp"

#include "game/core/Hook.hpp"

namespace game {

void TestButton::onPointerPressed() {
  connectedHook->Move();
  connectedHook2->Move();
}

}  // namespace game
