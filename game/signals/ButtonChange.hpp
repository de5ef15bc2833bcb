#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace game {

// Cycles which of several look variants of an object is shown.
class ButtonChange : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> lookTypes;

  // Hides the first shown variant and shows the one after it (wrapping round).
  void ChangeCableType();
};

}  // namespace game
