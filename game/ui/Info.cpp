/*
 * Opens the maker's page on a click, with the button usable only when the link settings hold an
 * address.
 */
#include "game/ui/Info.hpp"

#include "game/ui/LinkOpener.hpp"
#include "game/ui/LinkSettings.hpp"

namespace game {

void Info::onCreate() {
  click = LinkOpener::BindButton(gameObject(), !LinkSettings::Of(engine()).makerPage.empty(), [this] { OpenPage(); });
}

void Info::OpenPage() { LinkOpener::OpenSecurePage(engine(), LinkSettings::Of(engine()).makerPage); }

}  // namespace game
