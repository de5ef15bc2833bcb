/*
 * Binds a click to the store listing; onCreate, Works and Open each ask LinkSettings for the id,
 * so the component keeps no copy.
 */
#include "game/ui/MoreGames.hpp"

#include "game/ui/LinkOpener.hpp"
#include "game/ui/LinkSettings.hpp"

namespace game {

void MoreGames::onCreate() {
  click = LinkOpener::BindButton(gameObject(), !LinkSettings::Of(engine()).storeId.empty(), [this] { Open(); });
}

bool MoreGames::Works(const platform::Engine& engine) { return !LinkSettings::Of(engine).storeId.empty(); }

void MoreGames::Open() { LinkOpener::OpenStorePage(engine(), LinkSettings::Of(engine()).storeId); }

}  // namespace game
