#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace platform

namespace game {

class GameControler;

// Paints an element's vertices red around contact points, holds the red, then fades it back to
// the basic colour. Also picks the element's shared material at creation.
class ElementColor : public platform::Component {
 public:
  // Set by the level builder: this hook's shade of the basic colour (each channel scaled), so
  // that hooks which touch read apart. White leaves the basic colour as it is.
  platform::Color shade{1, 1, 1, 1};

  void SetHitPosition(const std::vector<platform::Vec3>& hitpos);
  void StartUpdating(bool restartLevel);
  // The controller's basic colour changed: rests in the new one, or fades back to it.
  void Retint();

  void onCreate() override;
  // Writes the vertex colours while a colouring runs; nothing at rest.
  void onFrame() override;

 private:
  void MakeAllBasic();
  // The controller's basic colour in this hook's shade.
  platform::Color32 Basic() const;
  void CalcDistance();
  float DistanceFromAllHits(const platform::Vec3& vertPos) const;
  void ColorFinished();

  std::shared_ptr<platform::Mesh> mesh;
  platform::MeshRenderer* rend = nullptr;
  platform::Ref<GameControler> gc;
  std::vector<platform::Vec3> vertices;
  int verLength = 0;
  bool updatingColors = false;
  platform::Color32 ourRed;
  std::vector<platform::Vec3> hitPointsPositions;
  platform::Transform* parts = nullptr;
  std::vector<float> distances;
  platform::Color32 writtenRed;
  bool distancesChanged = false;
  bool inert = false;
  std::shared_ptr<platform::Material> materialOpaque;
  std::shared_ptr<platform::Material> materialHole;
  std::shared_ptr<platform::Material> materialOpaqueEnding;
};

}  // namespace game
