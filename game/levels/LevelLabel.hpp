#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class MeshRenderer;
class UiText;
}  // namespace platform

namespace game {

class LevelManager;

// The number of the level being played, small in a corner: it shows as much as the fader lets
// the level show, so it goes with the level in every transition.
class LevelLabel : public platform::Component {
 public:
  void onCreate() override;
  void onFrame() override;

 private:
  platform::Ref<platform::UiText> text;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<platform::MeshRenderer> fader;
};

}  // namespace game
