/*
 * Writes a level's state as text: the turns of hooks and switcher cables form the board part, and
 * what the camera's angle decides forms the view part. Entries carry no names, so their order
 * alone tells them apart. The same scene search also serves viewFreeButtons, which lists buttons
 * that can be tapped now and whose signal reaches no Perspective antenna.
 */
#include "game/levels/LevelStateKey.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/core/Turner.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/Cable.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/PointerPress.hpp"

namespace game {

namespace {
// Every board part ends with this; view parts never hold it.
constexpr char kPartEnd = ';';

// Takes inactive objects too: a part left out would shift the key entries after it.
template <class T>
std::vector<T*> allIn(const platform::Scene& scene) {
  std::vector<T*> out;
  for (const auto& root : scene.roots()) {
    auto part = root->getComponentsInChildren<T>(true);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Turns read as rounded quaternion components, the sign made canonical (q and -q are one turn).
void appendTurn(std::string& key, const platform::Quat& q) {
  // A quarter turn about y gives 71,0,71,0, for both q and -q. Components near zero do not settle
  // the sign, or noise in the w of a half turn would flip it.
  const float comps[] = {q.w, q.x, q.y, q.z};
  float sign = 1;
  for (float c : comps) {
    if (std::abs(c) > 0.01f) {
      sign = c < 0 ? -1.f : 1.f;
      break;
    }
  }
  for (float c : comps) {
    char part[16];
    std::snprintf(part, sizeof part, "%d,", static_cast<int>(std::lround(sign * c * 100)));
    key += part;
  }
}
}  // namespace

// Cuts after the last separator; with none there is no board, and the result is empty.
std::string LevelStateKey::boardOf(const std::string& full) {
  const std::size_t end = full.rfind(kPartEnd);
  return end == std::string::npos ? std::string() : full.substr(0, end + 1);
}

LevelStateKey LevelStateKey::of(const platform::Scene& level) {
  LevelStateKey key;
  for (const Hook* hook : allIn<Hook>(level)) {
    // An inactive hook writes only the separator, which keeps its slot.
    if (hook->gameObject().activeSelf()) appendTurn(key.board, hook->transform().localRotation());
    key.board += kPartEnd;
  }
  std::vector<const MyButton*> switchers;
  for (const MyButton* button : allIn<MyButton>(level)) {
    if (!button->gameObject().getComponent<Switcher>()) continue;
    switchers.push_back(button);
    appendTurn(
        key.board,
        button->gameObject().getComponentInChildren<Cable>(true)->transform().localRotation());
    key.board += kPartEnd;
  }
  // The view counts by what it does: which antennas it connects, which way switchers turn.
  const platform::Camera* camera = platform::Camera::main(level.engine());
  // Without a main camera the view counts as looking along +z.
  const platform::Vec3 looking = camera ? camera->transform().forward() : platform::Vec3(0, 0, 1);
  for (const MyButton* button : switchers) {
    const float facing = glm::dot(platform::normalized(button->transform().forward()), looking);
    key.view += std::abs(facing) < kSwitcherEdgeOnFacing ? '0' : facing < 0 ? '-' : '+';
  }
  std::vector<const Antena*> antennas;
  for (const Antena* antenna : allIn<Antena>(level))
    if (antenna->antenaType == AntenaType::Perspective) antennas.push_back(antenna);
  // Partners are written as indices into this list: two joined antennas give |1,|0, and three
  // unjoined ones give |||. Partners of other types are left out.
  for (const Antena* antenna : antennas) {
    key.view += '|';
    for (const auto& partner : antenna->connectedAntenas)
      for (std::size_t i = 0; i < antennas.size(); ++i)
        if (partner.get() == antennas[i]) key.view += std::to_string(i) + ',';
  }
  return key;
}

std::vector<std::string> LevelStateKey::viewFreeButtons(const platform::Scene& level) {
  const GameControler* controler = GameControler::Get(level.engine());
  const platform::Camera* camera = platform::Camera::main(level.engine());
  if (!controler || !camera) return {};
  std::vector<std::string> paths;
  for (MyButton* button : allIn<MyButton>(level)) {
    const platform::GameObject& object = button->gameObject();
    if (!object.getComponent<Starter>() && !object.getComponent<Turner>()) continue;
    // On screen, and a tap on its middle must press it, not a nearer button in front.
    const platform::Vec3 middle = object.transform().position();
    const platform::Vec3 seen = camera->worldToViewportPoint(middle);
    // A z of 0 or less is not in front of the camera, whatever x and y say.
    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
    const platform::PointerPress press =
        platform::PointerPress::at(level.engine(), platform::Vec2(camera->worldToScreenPoint(middle)));
    if (press.overUi() || controler->PickButton(press) != button) continue;
    Cable* cable = object.getComponentInChildren<Cable>(true);
    if (!cable) continue;
    SignalReach reach;
    cable->Reach(reach);
    // A signal that reaches no antenna at all passes too, as none_of is true for an empty list.
    if (std::none_of(reach.antennas.begin(), reach.antennas.end(), [](const Antena* antenna) {
          return antenna->antenaType == AntenaType::Perspective;
        }))
      paths.push_back(object.path());
  }
  return paths;
}

}  // namespace game
