#include "game/core/End_Look.hpp"

#include <algorithm>

#include "game/core/EndStick.hpp"
#include "platform/core/GameObject.hpp"

namespace game {

void End_Look::onCreate() {
  endSticks = gameObject().getComponentsInChildren<EndStick>();
  for (EndStick* stick : endSticks) stick->Setup();
  // A straight hook: no stick finds its chain, so the first shows the middle piece.
  const bool noneFound = std::all_of(endSticks.begin(), endSticks.end(),
                                     [](const EndStick* s) { return s->endStickType == 0; });
  if (!endSticks.empty() && noneFound) endSticks.front()->SetMiddleShort();
}

}  // namespace game
