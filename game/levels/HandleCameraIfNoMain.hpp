#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class LevelManager;

// On a level scene's own camera object, beside its controller and orbit camera. Loaded into the
// main scene it switches that object off at once (the main camera takes over); opened alone it
// prepares the level itself. Put it first on the object, so the others are never created there.
class HandleCameraIfNoMain : public platform::Component {
 public:
  void onCreate() override;
  void onFirstFrame() override;

 private:
  platform::Ref<LevelManager> levelManager;
};

}  // namespace game
