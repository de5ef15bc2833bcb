#include "game/signals/RouteLight.hpp"

#include "game/core/Hook.hpp"
#include "game/signals/Cable.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace game {

namespace {
// Past 1 on purpose: the material scales vertex colours, which stay below 1 by night too.
constexpr float kLift = 1.35f, kFaintLift = 1.15f;

platform::Color lifted(platform::Color c, float lift) { return {c.r * lift, c.g * lift, c.b * lift, c.a}; }
}  // namespace

void RouteLight::On(Cable& from, bool faint) {
  Off();
  SignalReach reach;
  from.Reach(reach);
  std::vector<platform::GameObject*> reached;
  for (Cable* cable : reach.cables) reached.push_back(&cable->gameObject());
  for (Hook* hook : reach.hooks) reached.push_back(&hook->gameObject());
  for (platform::GameObject* object : reached) {
    for (platform::MeshRenderer* renderer : object->getComponentsInChildren<platform::MeshRenderer>()) {
      const std::shared_ptr<platform::Material> own = renderer->sharedMaterial();
      if (!own) continue;
      auto bright = own->instantiate();
      bright->setColor(lifted(own->color(), faint ? kFaintLift : kLift));
      renderer->setSharedMaterial(bright);
      lit.push_back({platform::refTo(renderer), own, bright});
    }
  }
}

void RouteLight::Off() {
  // A piece that took another material meanwhile (an end that fades out) keeps it.
  for (const Lit& l : lit)
    if (platform::MeshRenderer* renderer = l.renderer.get(); renderer && renderer->sharedMaterial() == l.lit)
      renderer->setSharedMaterial(l.own);
  lit.clear();
}

}  // namespace game
