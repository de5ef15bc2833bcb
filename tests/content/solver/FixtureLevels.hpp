#pragma once
// Small levels built from the prefabs, each showing one thing the solver must get right.
#include <string>
#include <vector>

#include "content/prefabs/AntennaPrefab.hpp"
#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "content/solver/SolverLevel.hpp"
#include "game/levels/LevelContainer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"

namespace content::testing {

using platform::Vec3;

// Builds under a level container, placing each piece in world space (the container is at the origin).
class FixtureBuilder {
 public:
  explicit FixtureBuilder(platform::Scene& scene)
      : scene_(scene), root_(scene.createObject("Level")) {
    root_.addComponent<game::LevelContainer>();
  }
  void hook(const std::string& name, int length, std::vector<Vec3> barb, Vec3 at,
            platform::Quat turn = {1, 0, 0, 0}) {
    HookShape shape;
    shape.length = length;
    shape.offAxis = std::move(barb);
    place(buildHook(scene_, &root_, shape), name, at, turn);
  }
  // A starter whose inner cable runs from the button through `reaches` (world units, local).
  void starter(const std::string& name, Vec3 at, std::vector<Vec3> reaches) {
    ButtonShape shape;
    shape.cablePoints = {{0, 0, 0}};
    shape.cablePoints.insert(shape.cablePoints.end(), reaches.begin(), reaches.end());
    place(buildButton(scene_, &root_, shape), name, at, {1, 0, 0, 0});
  }
  void perspectiveAntenna(const std::string& name, Vec3 at, std::vector<Vec3> cablePoints) {
    AntennaLayout layout;
    layout.type = game::AntenaType::Perspective;
    layout.position = at;
    layout.cablePoints = std::move(cablePoints);
    buildAntenna(scene_, &root_, layout).setName(name);
  }

 private:
  static void place(platform::GameObject& object, const std::string& name, Vec3 at,
                    platform::Quat turn) {
    object.setName(name);
    object.transform().setPosition(at);
    object.transform().setRotation(turn);
  }
  platform::Scene& scene_;
  platform::GameObject& root_;
};

// A hook whose barb sweeps back across a second hook that lies across its line (the second
// hook runs up +y from its end, one grid step beside the first hook's chain).
inline void buildCrossing(FixtureBuilder& level) {
  level.hook("Striker", 4, {{1, 0, 4}}, {0, 0, 0});
  level.hook("Struck", 4, {}, {0.5f, -1, 1}, platform::lookRotation({0, 1, 0}, {0, 0, -1}));
}

inline SolverLevel fixtureLevel(std::string name, void (*fill)(FixtureBuilder&), int position = 0) {
  return {std::move(name), position, [fill](platform::Scene& scene, std::string*) {
            FixtureBuilder level(scene);
            fill(level);
            return true;
          }};
}

// One straight hook and its starter.
inline SolverLevel oneHook() {
  return fixtureLevel("OneHook", [](FixtureBuilder& level) {
    level.hook("Hook", 2, {}, {0, 0, 0});
    level.starter("Go", {-1, 0, 0.5f}, {{1, 0, 0}});
  });
}

// The crossing with a starter each: the struck hook must go first.
inline SolverLevel blocking(int position = 0) {
  return fixtureLevel(
      "Blocking",
      [](FixtureBuilder& level) {
        buildCrossing(level);
        level.starter("StrikerButton", {-1, 0, 0.5f}, {{1, 0, 0}});
        level.starter("StruckButton", {0.5f, -0.5f, -0.5f}, {{0, 0, 1.5f}});
      },
      position);
}

// The crossing sent by one starter: the hooks leave together and collide.
inline SolverLevel together() {
  return fixtureLevel("Together", [](FixtureBuilder& level) {
    buildCrossing(level);
    level.starter("Both", {0, -0.5f, 0.5f}, {{0, 0.5f, 0}, {0.5f, 0, 0.5f}});
  });
}

// A straight hook whose end sits one grid step in front of a second hook's chain: the first
// hook's elements vanish as they pass its end, so either hook may go first.
inline SolverLevel behindTheEnd() {
  return fixtureLevel("BehindTheEnd", [](FixtureBuilder& level) {
    level.hook("Front", 2, {}, {0, 0, 0});
    level.hook("Behind", 4, {}, {-1, 0, -0.5f}, platform::lookRotation({1, 0, 0}, {0, 1, 0}));
    level.starter("FrontButton", {0, -1, 0.5f}, {{0, 1, 0}});
    level.starter("BehindButton", {-0.5f, -1, -0.5f}, {{0, 1, 0}});
  });
}

// Straight hooks in a row, each with its own starter: any order works.
template <int kHooks>
SolverLevel rowOfHooks() {
  return fixtureLevel("Row", [](FixtureBuilder& level) {
    for (int i = 0; i < kHooks; ++i) {
      const float x = static_cast<float>(i) - 4;
      level.hook("Hook" + std::to_string(i), 4, {}, {x, 0, 0});
      level.starter("Button" + std::to_string(i), {x, -1, 0.5f}, {{0, 1, 0}});
    }
  });
}

// A starter feeds one perspective antenna, the other one feeds the hook: the signal passes only
// while the view lines the two antennas up, which the starting view does not.
inline SolverLevel perspective() {
  return fixtureLevel("Perspective", [](FixtureBuilder& level) {
    level.hook("Hook", 2, {}, {0, 0, 0});
    level.perspectiveAntenna("Near", {1, 0, 0.5f}, {{0, 0, 0}, {-1, 0, 0}});
    level.perspectiveAntenna("Far", {2, 0, 1.5f}, {{0, 0, 0}});
    level.starter("Go", {3, 0, 1.5f}, {{-1, 0, 0}});
  });
}

}  // namespace content::testing
