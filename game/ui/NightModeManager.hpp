#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Camera;
class MeshRenderer;
}  // namespace platform

namespace game {

// On the main camera object: the background colours of normal and night mode. A switch tweens
// the camera's background and gives the fader the new colour at once, keeping its coverage, so
// transitions fade to the current mode's background. UI inks (texts, backings) switch at once. The pieces' shared materials take the
// mode's tone at once, so they stand out from either background.
class NightModeManager : public platform::Component {
 public:
  // Set on the object in the scene.
  platform::Color normalMode{0.93f, 0.91f, 0.86f, 1};
  platform::Color nightMode{0.10f, 0.12f, 0.18f, 1};
  // The shared in-game materials' colour in each mode (their alpha is kept).
  platform::Color piecesByDay{1, 1, 1, 1};
  platform::Color piecesByNight{1, 1, 1, 1};

  void SetNightMode(bool on, bool firstTime);
  bool IsNight() const { return night; }

  void onCreate() override;

 private:
  void FindPartners();
  void TonePieces(const platform::Color& tone);

  bool night = false;
  platform::Ref<platform::MeshRenderer> fader;
  platform::Ref<platform::Camera> camera;
};

}  // namespace game
