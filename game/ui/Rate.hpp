#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The rate button: the game's page in the Android store.
class Rate : public platform::Component {
 public:
  // The game's id in the Android store; taken from the links file ("rateId") at creation.
  std::string PlayStoreRateId;

  void Open();
  // Whether the links file sets the id it opens (a button that cannot work is not drawn).
  static bool Works(const platform::Engine& engine);

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
