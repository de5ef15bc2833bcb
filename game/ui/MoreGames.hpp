#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The more-games button: the maker's listing in the Android store.
class MoreGames : public platform::Component {
 public:
  void Open();
  // Whether the links file sets the id it opens (a button that cannot work is not drawn).
  static bool Works(const platform::Engine& engine);

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
