#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Camera;
}

namespace game {

// Diagnostic: logs, every frame, the cosine of the angle between its object's forward direction
// and the camera's.
class rotHelp : public platform::Component {
 public:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  platform::Ref<platform::Camera> cam;
};

}  // namespace game
