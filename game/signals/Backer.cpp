/*
 * Holds a plate's numbers and strikes them off as hits arrive, passing each struck number to
 * touching plates and, through antennas, to distant ones. When the last number goes, the plate
 * fades and is then switched off, together with the extender pieces of other plates that
 * CollectExtenders found touching it on the first frame.
 */
#include "game/signals/Backer.hpp"

#include <algorithm>

#include "game/signals/Antena.hpp"
#include "game/signals/BackerTransmitter.hpp"
#include "game/signals/ContactProbe.hpp"
#include "game/signals/ExtenderRemover.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Materials.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
// GetNumber's answer when there is no single number to give: {7} gives 7, while an empty list or
// {3, 5} gives 999.
constexpr int kNoNumber = 999;
constexpr float kFadeSeconds = 0.2f;

std::vector<platform::MeshRenderer*> ActiveRenderersIn(const platform::GameObject& root) {
  std::vector<platform::MeshRenderer*> found = root.getComponentsInChildren<platform::MeshRenderer>();
  std::erase_if(found, [](const platform::MeshRenderer* r) { return !r->isActiveAndEnabled(); });
  return found;
}
}  // namespace

void Backer::onCreate() {
  materialFade = platform::Materials::of(engine()).load("Materials/InGameMaterial_Fade");
  backerTransmitters = gameObject().getComponentsInChildren<BackerTransmitter>();
  allRenderers = ActiveRenderersIn(gameObject());
}

void Backer::onFirstFrame() { CollectExtenders(); }

// Looks for remover tips at each transmitter point and skips the plate's own. The tip's parent is
// the piece; its first active renderer is kept for FadeOut, and that renderer's parent object for
// Destr. It relies on the points gathered in onCreate.
void Backer::CollectExtenders() {
  for (BackerTransmitter* point : backerTransmitters) {
    for (const platform::GameObject* tip : ContactProbe::Overlapping(*point, extenderRemoversLayer)) {
      if (!tip->getComponent<ExtenderRemover>()) continue;
      if (tip->getComponentInParent<Backer>() == this) continue;
      const platform::GameObject* piece = tip->parent();
      if (!piece) continue;
      const auto renderers = ActiveRenderersIn(*piece);
      if (renderers.empty()) continue;
      removerRenderer = platform::refTo(renderers.front());
      removerParent = platform::refTo(renderers.front()->gameObject().parent());
      removerParentsRenderers.push_back(removerRenderer);
      removerParents.push_back(removerParent);
    }
  }
}

int Backer::GetNumber() {
  if (numbers.size() == 1) return numbers.front();
  if (numbers.size() > 1) platform::log::info("First Cable has more than one number");
  return kNoNumber;
}

// Spreads depth first. If two touching plates both hold 4, the first strikes it and hits the
// second, which strikes its own and hits the first again; 4 is no longer there, so the chain ends.
void Backer::BackHit(int num) {
  const auto held = std::find(numbers.begin(), numbers.end(), num);
  // Struck before passing on, so plates that link back to each other stop the spreading.
  if (held == numbers.end()) return;
  numbers.erase(held);
  for (BackerTransmitter* point : backerTransmitters)
    for (platform::GameObject* touched : ContactProbe::Touching(*point, backersLayer))
      PassOn(*touched, num);
  if (numbers.empty()) FadeOut();
}

void Backer::PassOn(const platform::GameObject& touched, int num) {
  Backer* other = touched.getComponentInParent<Backer>();
  if (!other) return;
  if (Antena* antena = touched.getComponentInParent<Antena>()) {
    // SendBacker leaves out the antenna itself, so ReceiveBacker is needed to hit the plate it
    // sits on.
    antena->SendBacker(num);
    antena->ReceiveBacker(num);
  } else {
    other->BackHit(num);
  }
}

platform::TweenHandle Backer::FadeRenderer(platform::MeshRenderer& renderer) {
  // The swap must come before material() is read, or the tween would fade the previous material.
  // The callbacks share ownership of the material, while the renderer is passed only weakly.
  renderer.setSharedMaterial(materialFade);
  std::shared_ptr<platform::Material> own = renderer.material();
  return engine().system<platform::TweenEngine>().floatTo(
      [own] { return own->alpha(); }, [own](float a) { own->setAlpha(a); }, 0, kFadeSeconds,
      renderer.weak_from_this());
}

void Backer::FadeOut() {
  for (const auto& extender : removerParentsRenderers)
    if (platform::MeshRenderer* renderer = extender.get()) FadeRenderer(*renderer);
  // Each of the plate's own renderers calls Destr when its fade ends, so Destr must bear being run
  // more than once. The plate may be gone by then, hence the checked reference.
  for (platform::MeshRenderer* renderer : allRenderers)
    FadeRenderer(*renderer).onComplete([self = platform::refTo(this)] {
      if (Backer* backer = self.get()) backer->Destr();
    });
}

void Backer::Destr() {
  for (const auto& extender : removerParents)
    if (platform::GameObject* piece = extender.get()) piece->setActive(false);
  // Done before the object is switched off, while a search that does not ask for inactive objects
  // can still find the antenna.
  if (Antena* antena = gameObject().getComponentInChildren<Antena>()) antena->StopSounds();
  gameObject().setActive(false);
}

}  // namespace game
