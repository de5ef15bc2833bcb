#pragma once
// A level as its source file describes it, on integer grid nodes (one node = one grid step).
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/prefabs/ButtonPrefab.hpp"
#include "game/signals/AntenaType.hpp"

namespace content {

using Node = glm::ivec3;

struct HookSource {
  std::string id;
  Node end{0};
  Node direction{0, 0, 1};  // from the end towards the tip; the hook leaves the other way
  int length = 1;
  Node barb{0};  // side of the bent tip, zero for a straight hook
  std::vector<Node> holes;  // ring elements, relative to the end
  int line = 0;

  // Where cables reach the hook: its first element.
  Node contactNode() const { return end + direction; }
};

struct ButtonSource {
  std::string id;
  ButtonKind kind = ButtonKind::Starter;
  Node at{0};
  Node facing{0, 0, -1};
  std::vector<Node> cable{{0, 0, 0}};  // inner cable points, relative to the button
  int line = 0;
};

struct CableSource {
  std::vector<Node> points;
  int line = 0;
};

struct AntennaSource {
  std::string id;
  game::AntenaType type = game::AntenaType::Zero;
  Node at{0};
  int line = 0;
};

// A back-plate shared by several hooks, behind their first plates.
struct SharedBackerSource {
  std::vector<std::string> hooks;
  int line = 0;
};

struct TitleSource {
  std::string word;
  Node at{0};  // the first letter; the others follow along +x
};

// One step of the intended play: a tap on a button, or a view that lines up two antennas.
struct PlayStep {
  std::string button;
  std::string viewFrom, viewTo;
  bool isView() const { return button.empty(); }
};

struct LevelSource {
  std::string file;
  std::vector<HookSource> hooks;
  std::vector<ButtonSource> buttons;
  std::vector<CableSource> cables;
  std::vector<AntennaSource> antennas;
  std::vector<SharedBackerSource> sharedBackers;
  std::optional<Node> staticArcball;
  std::vector<Node> lookAts;
  bool disableArcball = false;
  std::optional<TitleSource> title;
  std::optional<std::string> pulse;  // the button the pulse draws the eye to
  std::vector<PlayStep> solution;
  std::vector<std::string> traps;  // first taps that cost a life

  const HookSource* findHook(const std::string& id) const;
  const ButtonSource* findButton(const std::string& id) const;
  const AntennaSource* findAntenna(const std::string& id) const;
};

}  // namespace content
