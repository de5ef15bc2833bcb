/*
 * Greys the materials of a level's buttons and marker rings and later puts the earlier ones back.
 * Dim walks every root of the scene and records each renderer with its material before
 * recolouring; Light replays that record and empties it, so a second Light changes nothing.
 */
#include "game/core/UnlitButtons.hpp"

#include "game/core/MyButton.hpp"
#include "game/ui/Pulse.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace game {

namespace {
// How much of a colour's own hue stays, and of its lightness.
constexpr float kHueKept = 0.25f;
constexpr float kLightKept = 0.7f;
}  // namespace

void UnlitButtons::Dim(const platform::Scene& level) {
  // Restores first, so a repeated Dim records the original materials and not the greyed ones.
  Light();
  for (const auto& root : level.roots()) {
    for (const MyButton* button : root->getComponentsInChildren<MyButton>())
      DimUnder(button->gameObject());
    // The ring that shows which button to press.
    for (const Pulse* ring : root->getComponentsInChildren<Pulse>()) DimUnder(ring->gameObject());
  }
}

void UnlitButtons::DimUnder(const platform::GameObject& object) {
  for (platform::MeshRenderer* renderer :
       object.getComponentsInChildren<platform::MeshRenderer>()) {
    if (!renderer->sharedMaterial()) continue;
    dimmed.emplace_back(platform::refTo(renderer), renderer->sharedMaterial());
    const platform::Color c = renderer->sharedMaterial()->color();
    // Weighted brightness, towards which each channel is pulled: pure red has grey 0.299, so its
    // red becomes about 0.33 and its green and blue about 0.16. Alpha stays.
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    const auto unlit = [grey](float v) { return (grey + (v - grey) * kHueKept) * kLightKept; };
    renderer->material()->setColor({unlit(c.r), unlit(c.g), unlit(c.b), c.a});
  }
}

void UnlitButtons::Light() {
  for (auto& [renderer, material] : dimmed)
    if (renderer) renderer->setSharedMaterial(material);
  dimmed.clear();
}

}  // namespace game
