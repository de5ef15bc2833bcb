#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The more-games button: the maker's listing in the Android store.
class MoreGames : public platform::Component {
 public:
  void Open();

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
