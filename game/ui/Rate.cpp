/*
 * Copies the store id once, in onCreate, for the button's state and Open; the static Works asks
 * LinkSettings instead, having no instance.
 */
#include "game/ui/Rate.hpp"

#include "game/ui/LinkOpener.hpp"
#include "game/ui/LinkSettings.hpp"

namespace game {

void Rate::onCreate() {
  PlayStoreRateId = LinkSettings::Of(engine()).rateId;
  click = LinkOpener::BindButton(gameObject(), !PlayStoreRateId.empty(), [this] { Open(); });
}

bool Rate::Works(const platform::Engine& engine) { return !LinkSettings::Of(engine).rateId.empty(); }

void Rate::Open() { LinkOpener::OpenStorePage(engine(), PlayStoreRateId); }

}  // namespace game
