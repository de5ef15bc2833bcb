#include "game/ui/GoToWishlist.hpp"

#include "game/ui/LinkOpener.hpp"
#include "game/ui/LinkSettings.hpp"

namespace game {

// With no page set the press does nothing.
void GoToWishlist::onPointerPressed() {
  const std::string& page = LinkSettings::Of(engine()).desktopStorePage;
  if (!page.empty()) LinkOpener::OpenSecurePage(engine(), page);
}

}  // namespace game
