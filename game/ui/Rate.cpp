/*
 * Copies the store id from the link settings at creation; both the button's binding and Open() use
 * that copy.
 */
#include "game/ui/Rate.hpp"

#include "game/ui/LinkOpener.hpp"
#include "game/ui/LinkSettings.hpp"

namespace game {

void Rate::onCreate() {
  PlayStoreRateId = LinkSettings::Of(engine()).rateId;
  click = LinkOpener::BindButton(gameObject(), !PlayStoreRateId.empty(), [this] { Open(); });
}

void Rate::Open() { LinkOpener::OpenStorePage(engine(), PlayStoreRateId); }

}  // namespace game
