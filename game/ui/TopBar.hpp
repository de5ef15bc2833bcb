#pragma once
#include <vector>

#include "platform/core/Ref.hpp"

namespace platform {
class Engine;
class UiRect;
}  // namespace platform

namespace game {

// The row of play buttons, the level's name and the hearts along the top of the main scene's
// canvas, read from the UI as it is laid out: the sculpture is framed in the space below it.
class TopBar {
 public:
  // Finds the bar's parts; with no main scene there is no bar.
  explicit TopBar(const platform::Engine& engine);
  TopBar() = default;
  // Pixels from the screen's top edge down to the lowest part shown (0 with none).
  float height(float screenHeight) const;

 private:
  std::vector<platform::Ref<platform::UiRect>> parts_;
};

}  // namespace game
