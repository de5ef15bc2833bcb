#include "game/ui/NightModeManager.hpp"

#include "game/core/GameControler.hpp"
#include "game/levels/Fader.hpp"
#include "game/ui/UiInk.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
constexpr float kSwitchSeconds = 0.3f;
}

// The pieces take the mode's tone from the start, also on a first run, which switches nothing.
void NightModeManager::onCreate() {
  FindPartners();
  TonePieces(night ? piecesByNight : piecesByDay);
}

// Also on first use: the level counter may switch the mode before this component is created.
void NightModeManager::FindPartners() {
  camera = platform::refTo(gameObject().getComponent<platform::Camera>());
  if (Fader* marker = engine().findFirst<Fader>())
    fader = platform::refTo(marker->gameObject().getComponent<platform::MeshRenderer>());
}

void NightModeManager::SetNightMode(bool on, bool firstTime) {
  if (!camera) FindPartners();
  const platform::Color target = on ? nightMode : normalMode;
  night = on;
  TonePieces(on ? piecesByNight : piecesByDay);
  for (UiInk* ink : engine().findAll<UiInk>(true)) ink->Apply(on);
  auto& tweens = engine().system<platform::TweenEngine>();
  tweens.complete(&gameObject());
  if (platform::MeshRenderer* renderer = fader.get()) {
    // The colour only: the coverage is read when the colour lands, so a fade running meanwhile
    // is not set back.
    tweens
        .colorTo([renderer] { return renderer->material()->color(); },
                 [renderer, target](platform::Color) {
                   renderer->material()->setColor({target.r, target.g, target.b, renderer->material()->alpha()});
                 },
                 target, 0, fader.weak())
        .setId(&gameObject());
  }
  platform::Camera* cam = camera.get();
  if (!cam) return;
  if (firstTime) {
    cam->backgroundColor = target;
    return;
  }
  tweens.colorTo([cam] { return cam->backgroundColor; }, [cam](platform::Color c) { cam->backgroundColor = c; },
                 target, kSwitchSeconds, camera.weak());
}

void NightModeManager::TonePieces(const platform::Color& tone) {
  auto* controler = gameObject().getComponent<GameControler>();
  if (!controler) return;
  for (const auto& material :
       {controler->GetOpaque(), controler->GetOpaqueEnding(), controler->GetHole(), controler->GetFade()})
    material->setColor({tone.r, tone.g, tone.b, material->alpha()});
}

}  // namespace game
