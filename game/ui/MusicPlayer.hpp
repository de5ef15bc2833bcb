#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"

namespace game {

// Background music: the start-up song "8", then the list in order, a new song only when none is
// playing.
class MusicPlayer : public platform::Component {
 public:
  // Set on the object in the scene: clip names in play order.
  std::vector<std::string> songs;

  // True while the playlist player's active source holds a clip.
  bool IsPlaying() const;
  // Starts the next song if none is playing; called at each level preparation.
  void PlayMusic();

  void onFirstFrame() override;

 private:
  int songNumber = 0;
};

}  // namespace game
