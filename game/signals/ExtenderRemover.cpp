/*
 * Decides once, on the first frame, whether an extender piece stays visible, from what overlaps
 * the box at its tip. Parts of the tip's own switcher and objects under a Starter don't count; one
 * other object is enough to keep the piece.
 */
#include "game/signals/ExtenderRemover.hpp"

#include <algorithm>

#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/signals/ContactProbe.hpp"
#include "platform/core/GameObject.hpp"

namespace game {

namespace {
const platform::GameObject* SwitcherObjectOf(const platform::GameObject& o) {
  const Switcher* s = o.getComponentInParent<Switcher>();
  return s ? &s->gameObject() : nullptr;
}
}  // namespace

void ExtenderRemover::onFirstFrame() {
  const platform::GameObject* ownSwitcher = SwitcherObjectOf(gameObject());
  const auto found = ContactProbe::Overlapping(*this, platform::kAllLayers);
  const bool touchesOther = std::any_of(found.begin(), found.end(), [&](const platform::GameObject* o) {
    // The null test matters: without it, a tip with no switcher would take objects that have none
    // either for its own parts.
    const bool ownSwitcherPart = ownSwitcher && SwitcherObjectOf(*o) == ownSwitcher;
    return !ownSwitcherPart && !o->getComponentInParent<Starter>();
  });
  if (touchesOther) return;
  if (platform::GameObject* piece = gameObject().parent()) piece->setActive(false);
}

}  // namespace game
