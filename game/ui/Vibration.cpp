#include "game/ui/Vibration.hpp"

#include "game/core/SettingKeys.hpp"
#include "game/core/Sounds.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/ui/UiImage.hpp"

namespace game {

namespace {
constexpr const char* kKey = SettingKeys::kVibration;
constexpr int kPulseMilliseconds = 80;
}  // namespace

// The switch lives in the closed menu, so this runs when the menu first opens. Where nothing can
// vibrate it is not shown at all.
bool Vibration::Works(const platform::Engine& engine) {
  auto* services = engine.findSystem<platform::SystemServices>();
  return !services || services->canVibrate();
}

void Vibration::onCreate() {
  if (!Works(engine())) {
    gameObject().setActive(false);
    return;
  }
  auto* settings = engine().findSystem<platform::Settings>();
  if (settings && !settings->has(kKey)) settings->set(kKey, 1);
  click = ButtonBinding::Bind(gameObject(), [this] { Switch(); });
  ShowSetting();
}

bool Vibration::IsOn(const platform::Engine& engine) {
  const auto* settings = engine.findSystem<platform::Settings>();
  // No settings system or no stored key counts as on, so LifeLost() can pulse before the switch
  // has ever been created.
  return !settings || !settings->has(kKey) || settings->get(kKey) == 1;
}

void Vibration::Pulse(const platform::Engine& engine) {
  if (auto* services = engine.findSystem<platform::SystemServices>())
    services->vibrate(kPulseMilliseconds);
}

void Vibration::LifeLost(const platform::Engine& engine) {
  if (IsOn(engine)) Pulse(engine);
}

void Vibration::Switch() {
  const bool on = !IsOn(engine());
  if (auto* settings = engine().findSystem<platform::Settings>()) settings->set(kKey, on ? 1 : 0);
  Sounds::Play(engine(), "menu-click");
  // Felt at once, so the player knows what came on.
  if (on) Pulse(engine());
  ShowSetting();
}

void Vibration::ShowSetting() {
  if (auto* image = gameObject().getComponent<platform::UiImage>())
    image->setAlpha(IsOn(engine()) ? 1.f : 0.5f);
}

}  // namespace game
