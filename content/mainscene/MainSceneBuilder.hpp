#pragma once
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace content {

struct MainSceneOptions {
  // Level scene names in play order.
  std::vector<std::string> levels;
  // Music clips after the start-up song, in play order.
  std::vector<std::string> songs{"1", "2", "3"};
};

// Builds the main scene into `scene` (before it is finished): the camera object with the
// controller, the orbit camera, the night-mode manager and the fader; the level manager and the
// level counter; the audio manager's object and the music player; the publisher component; and
// the UI: the level number, the lives row, the menu button and the menu (level arrows, sound, night mode, privacy
// policy, customer service, more games, rate, full screen, quit), anchored so that it fits a
// phone held upright and a desktop window alike. The menu starts closed.
void buildMainScene(platform::Scene& scene, const MainSceneOptions& options);

}  // namespace content
