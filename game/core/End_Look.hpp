#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace game {

class EndStick;

// The shape of a hook's end that fades on removal; sets up its sticks at creation.
class End_Look : public platform::Component {
 public:
  void onCreate() override;

 private:
  std::vector<EndStick*> endSticks;
};

}  // namespace game
