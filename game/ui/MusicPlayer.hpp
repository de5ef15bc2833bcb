#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace game {

// Background music: songs in list order, a new one only when none is playing.
class MusicPlayer : public platform::Component {
 public:
  // Set on the object in the scene: clip names in play order.
  std::vector<std::string> songs;

  // Starts the next song if none is playing; called at each level preparation.
  void PlayMusic();

 private:
  int songNumber = 0;
};

}  // namespace game
