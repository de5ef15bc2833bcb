/*
 * Overwrites the local position once, including any x and y offset.
 */
#include "game/levels/HideDeeperIngame.hpp"

#include "platform/core/Transform.hpp"

namespace game {

void HideDeeperIngame::onCreate() { transform().setLocalPosition({0, 0, -0.37f}); }

}  // namespace game
