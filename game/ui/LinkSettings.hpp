#pragma once
#include <filesystem>
#include <string>

#include "platform/core/Engine.hpp"

namespace game {

// The game's outbound addresses, from its one links file (assets/config/links.json). A value
// left empty, or one of the wrong form, disables the button that would open it.
class LinkSettings : public platform::EngineSystem {
 public:
  LinkSettings() = default;
  // A missing or broken file, or a value of the wrong form, logs one error line naming it; the
  // values it spoils stay empty.
  explicit LinkSettings(const std::filesystem::path& file);

  // The engine's, if the app added one; otherwise the links file of the assets root of now,
  // read once for each root.
  static const LinkSettings& Of(const platform::Engine& engine);

  std::string storeId;           // the maker's id in the Android store (more games)
  std::string rateId;            // the game's id in the Android store (rate)
  std::string makerPage;         // a secure web address (info)
  std::string desktopStorePage;  // a secure web address (wishlist)
};

}  // namespace game
