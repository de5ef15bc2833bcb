#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace game {

// Plays its sound groups, in order, on its object's first frame.
class PlaySound : public platform::Component {
 public:
  // Set on the object in the scene.
  std::vector<std::string> soundName;

  void onFirstFrame() override;
};

}  // namespace game
