#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace game {

// A UI graphic's colour by day and by night (a text, a backing), so that it keeps its contrast
// against the mode's background; its alpha stays the graphic's own (fades keep working).
class UiInk : public platform::Component {
 public:
  // Set on the object in the scene.
  platform::Color day{0, 0, 0, 1};
  platform::Color night{1, 1, 1, 1};

  void Apply(bool nightMode);

  void onCreate() override;
};

}  // namespace game
