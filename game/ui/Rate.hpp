#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The rate button: the game's page in the Android store.
class Rate : public platform::Component {
 public:
  // The game's id in the Android store; taken from the links file ("rateId") at creation.
  std::string PlayStoreRateId;

  void Open();

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
