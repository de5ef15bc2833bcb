#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/Layers.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace game {

class BackerTransmitter;

// A back-plate: stays while some hook still needs it. Each retracted hook strikes its number here
// and on every linked back-plate that holds it; a plate whose list empties fades out.
class Backer : public platform::Component {
 public:
  // The numbers this plate still waits for; repeats allowed, each report strikes one.
  std::vector<std::int32_t> numbers;

  // The single number of a first back-plate, or 999 when it holds none or several.
  int GetNumber();
  // Strikes `num` and passes it on to linked plates and antennas; fades this plate when empty.
  void BackHit(int num);

  void onCreate() override;
  // Extender tips are looked for once every collider of the level has joined the physics world.
  void onFirstFrame() override;

 private:
  void CollectExtenders();
  void PassOn(const platform::GameObject& touched, int num);
  // Gives the renderer the fade material and fades its own copy out.
  platform::TweenHandle FadeRenderer(platform::MeshRenderer& renderer);
  void FadeOut();
  void Destr();

  platform::LayerMask backersLayer = Layers::mask(Layers::kBackerContact);
  std::vector<BackerTransmitter*> backerTransmitters;
  std::vector<platform::MeshRenderer*> allRenderers;
  std::shared_ptr<platform::Material> materialFade;
  platform::LayerMask extenderRemoversLayer = Layers::mask(Layers::kExtenderTip);
  platform::Ref<platform::MeshRenderer> removerRenderer;
  platform::Ref<platform::GameObject> removerParent;
  std::vector<platform::Ref<platform::GameObject>> removerParents;
  std::vector<platform::Ref<platform::MeshRenderer>> removerParentsRenderers;
};

}  // namespace game
