#pragma once
#include <vector>

#include "game/core/Layers.hpp"
#include "game/signals/AntenaType.hpp"
#include "game/core/SignalType.hpp"
#include "game/signals/SignalReach.hpp"
#include "platform/audio/SoundHandle.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/LayerMask.hpp"

namespace platform {
class Camera;
}  // namespace platform

namespace game {

class Backer;
class Cable;

// Relays signals and back-plate numbers to its partner antennas without a cable between them.
// Channel kinds pair with every antenna of the same kind; perspective antennas pair only while
// they cover each other in the camera's view.
class Antena : public platform::Component {
 public:
  AntenaType antenaType = AntenaType::Zero;
  // Every antenna loaded at creation, this one included.
  std::vector<platform::Ref<Antena>> antenas;
  // Visual variants, one per kind.
  platform::Ref<platform::GameObject> type0, type1, type2, type3;
  // Grows while a perspective partner is in line.
  platform::Ref<platform::GameObject> insideDot;
  // Perspective partners found since contact began; only grows until contact is lost.
  std::vector<platform::Ref<Antena>> connectedAntenas;

  void SendCable(SignalType sType);
  // What a signal sent into this antenna would reach through its partners, gathered only.
  void ReachThrough(SignalReach& reach);
  void ReceiveCable(SignalType sType);
  void SendBacker(int num);
  void ReceiveBacker(int num);
  void StopSounds();
  void ChangeType();

  // True while this frame's search found a perspective partner.
  bool InContact() const { return inContact; }

  void onCreate() override;
  void onFrame() override;

 private:
  void FindPartnersAlong(const platform::Vec3& direction);
  // The partners a signal into this antenna goes on to: lined-up ones for the perspective kind,
  // every one of its own kind otherwise.
  template <class F>
  void ForEachSignalPartner(F f);
  void ContactBegan();
  void ContactEnded();
  void TweenInsideDot(float scale);
  // Only reached with the main scene present, which brings the audio manager.

  Backer* backer = nullptr;
  Cable* cable = nullptr;
  platform::Ref<platform::Camera> cam;
  platform::LayerMask layerPerspectiveAntena = Layers::mask(Layers::kPerspectiveAntenna);
  bool inContact = false;
  platform::Transform* look = nullptr;
  bool isItMain = false;
  bool wasInContact = false;
  platform::SoundHandle connectedResult;
};

}  // namespace game
