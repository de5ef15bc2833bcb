#include "game/ui/ColorBlindPalette.hpp"

#include <algorithm>

#include "game/core/ElementColor.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/LifesUI.hpp"
#include "game/core/SettingKeys.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/services/Settings.hpp"

namespace game {

namespace {
// The stored choice is only read here: a player who never turns it on writes nothing.
bool stored(const platform::Engine& engine) {
  const auto* settings = engine.findSystem<platform::Settings>();
  return settings && settings->has(SettingKeys::kColorBlind) &&
         settings->get(SettingKeys::kColorBlind) == 1;
}
}  // namespace

// Before the hearts and any level: they take the controller's colour when they are created.
void ColorBlindPalette::onCreate() {
  if (auto* controler = gameObject().getComponent<GameControler>()) usualElement = controler->basic;
  on = stored(engine());
  if (on) SetControllerColor();
}

bool ColorBlindPalette::IsOn(const platform::Engine& engine) {
  const ColorBlindPalette* palette = engine.findFirst<ColorBlindPalette>();
  return palette && palette->on;
}

void ColorBlindPalette::Switch() {
  on = !on;
  if (auto* settings = engine().findSystem<platform::Settings>())
    settings->set(SettingKeys::kColorBlind, on ? 1 : 0);
  SetControllerColor();
  for (ElementColor* hook : engine().findAll<ElementColor>(true)) hook->Retint();
  for (LifesUI* lives : engine().findAll<LifesUI>(true)) lives->Retint();
  if (on)
    SwapPieceColors(from, to);
  else
    SwapPieceColors(to, from);
}

void ColorBlindPalette::LevelLoaded() {
  if (on) SwapPieceColors(from, to);
}

// The hooks and hearts read their colour from the controller; the cables' and buttons' colours
// are in their meshes.
void ColorBlindPalette::SetControllerColor() {
  if (auto* controler = gameObject().getComponent<GameControler>()) {
    controler->basic = on ? element : usualElement;
    controler->shadeStrength = on ? shadeStrength : 1;
  }
}

void ColorBlindPalette::SwapPieceColors(const std::vector<platform::Color32>& was,
                                        const std::vector<platform::Color32>& now) {
  const auto wasEnd = was.begin() + static_cast<std::ptrdiff_t>(std::min(was.size(), now.size()));
  const auto swapped = [&](const platform::Color32& c) {
    return std::find(was.begin(), wasEnd, c);
  };
  for (platform::MeshRenderer* renderer : engine().findAll<platform::MeshRenderer>(true)) {
    // A hook's own colouring is the controller's.
    if (!renderer->sharedMesh() || renderer->gameObject().getComponent<ElementColor>()) continue;
    const auto& colors = renderer->sharedMesh()->colors;
    if (std::none_of(colors.begin(), colors.end(),
                     [&](const platform::Color32& c) { return swapped(c) != wasEnd; }))
      continue;
    platform::Mesh& mesh = *renderer->mesh();
    for (platform::Color32& c : mesh.colors)
      if (const auto it = swapped(c); it != wasEnd)
        c = now[static_cast<std::size_t>(it - was.begin())];
    mesh.colorsChanged();
  }
}

}  // namespace game
