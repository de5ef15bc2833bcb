/*
 * Steps an object's look on to the next variant in its list.
 */
#include "game/signals/ButtonChange.hpp"

namespace game {

void ButtonChange::ChangeCableType() {
  for (std::size_t i = 0; i < lookTypes.size(); ++i) {
    platform::GameObject* shown = lookTypes[i].get();
    if (!shown || !shown->activeSelf()) continue;
    shown->setActive(false);
    // With three variants, the last one (index 2) leads to (2 + 1) % 3 = 0.
    if (platform::GameObject* next = lookTypes[(i + 1) % lookTypes.size()].get())
      next->setActive(true);
    return;
  }
}

}  // namespace game
