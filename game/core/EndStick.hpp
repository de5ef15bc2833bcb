#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace game {

// A stick of a hook's end. It grows along its local X while the hook retracts, and shows the
// piece that matches where its own chain lies beside it: short (0.3), long (0.9) or none.
class EndStick : public platform::Component {
 public:
  // Set on the object in the scene.
  platform::Ref<platform::GameObject> side_Short;
  platform::Ref<platform::GameObject> side_Long;
  platform::Ref<platform::GameObject> middle_Short;

  // Probes for the stick's own chain and shows the matching piece.
  void Setup();
  void SetMiddleShort();
  float getScaleSize() const { return scaleSize; }

 private:
  bool ProbeOwnChain(float along) const;
  void Show(bool shortSide, bool longSide, bool middle);

  friend class End_Look;

  float scaleSize = 1;
  int endStickType = 0;
};

}  // namespace game
