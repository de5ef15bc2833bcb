/*
 * Turns a parsed level into scene objects under one root, with a camera object beside it. Grid
 * nodes become world positions for placing, while offsets belonging to a hook or button are first
 * turned into its own axes, because its shape is described along local +Z and the object is
 * rotated afterwards. Shades and plate numbers both follow the order of level.hooks. The orbit
 * radius is measured from the built objects, so it comes after the pieces. Ids the source refers
 * to must name a hook or button in it, since the lookups are used directly.
 */
#include "content/levels/LevelBuilder.hpp"

#include <algorithm>
#include <string>

#include "content/levels/HookNodes.hpp"
#include "content/levels/HookShades.hpp"
#include "content/levels/LevelFraming.hpp"
#include "content/levels/TitleBuilder.hpp"
#include "content/prefabs/AntennaPrefab.hpp"
#include "content/prefabs/BackerPrefab.hpp"
#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ExtenderPrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/camera/LookAtCamera.hpp"
#include "game/camera/StaticArcball.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/GameControler.hpp"
#include "game/levels/HandleCameraIfNoMain.hpp"
#include "game/levels/LevelContainer.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"

namespace content {

namespace {
// The back-plate sits just behind the end's plate, so both show.
constexpr float kBackerSetBack = 0.15f;
// The level's own camera starts where the orbit camera's framing moves it from.
const platform::Vec3 kCameraStart{0, 0, -10};
const platform::Color32 kStruck{235, 70, 60, 255};
const platform::Color32 kResting{230, 232, 238, 255};
// The main camera's view angle, which the framing is made for.
constexpr float kMainFieldOfView = 60;

platform::Vec3 world(const Node& n) { return gridPoint(n.x, n.y, n.z); }
// Keeps grid units, unlike world: hook shapes take their barb, holes and contacts in steps.
platform::Vec3 steps(const Node& n) { return platform::Vec3(n); }

void place(platform::GameObject& object, const std::string& name, const Node& at,
           const platform::Quat& rotation) {
  object.setName(name);
  object.transform().setLocalPosition(world(at));
  object.transform().setLocalRotation(rotation);
}

bool shared(const LevelSource& level, const std::string& hook) {
  return std::any_of(level.sharedBackers.begin(), level.sharedBackers.end(), [&](const auto& s) {
    return std::count(s.hooks.begin(), s.hooks.end(), hook) > 0;
  });
}

// Only nodes listed among a cable's points count; a node lying between two listed points does not.
bool cableTouches(const LevelSource& level, const Node& node) {
  return std::any_of(level.cables.begin(), level.cables.end(), [&](const CableSource& c) {
    return std::count(c.points.begin(), c.points.end(), node) > 0;
  });
}

// Numbers start at 1 in source order, so the first hook gets 1. The pointer difference needs
// findHook to return an element of level.hooks itself.
std::int32_t plateNumber(const LevelSource& level, const std::string& hook) {
  return static_cast<std::int32_t>(level.findHook(hook) - level.hooks.data()) + 1;
}

void buildHooks(platform::Scene& scene, platform::GameObject& root, const LevelSource& level) {
  const std::vector<platform::Color> shades = hookShades(level);
  for (std::size_t i = 0; i < level.hooks.size(); ++i) {
    const HookSource& h = level.hooks[i];
    const platform::Quat rotation = gridRotation(h.direction);
    HookShape shape;
    shape.length = h.length;
    // For a hook pointing +y, gridRotation takes +z as up, so a barb of (0,0,1) becomes local
    // (0,1,0). A zero barb stays zero.
    shape.barb = steps(toLocal(rotation, h.barb));
    // Cables reach the hook wherever their points sit on its chain or its barb. The barb's
    // contact turns with the hook, so a turn takes the hook out of that cable's reach.
    std::vector<platform::Vec3> reached;
    // Starts at 1 because the end node is not part of the chain; a cable point on the end gives
    // the hook no contact.
    for (int step = 1; step <= h.length; ++step)
      if (cableTouches(level, h.end + h.direction * step))
        reached.push_back({0, 0, static_cast<float>(step)});
    // With length 2 and a local barb of (0,1,0), the contact is at (0,1,2).
    if (h.barb != Node(0) && cableTouches(level, h.end + h.direction * h.length + h.barb))
      reached.push_back(shape.barb + platform::Vec3(0, 0, static_cast<float>(h.length)));
    // The first contact has its own field and the rest go in the list. A hook no cable reaches
    // keeps the defaults of HookShape.
    if (!reached.empty()) {
      shape.contactNode = reached.front();
      shape.moreContactNodes.assign(reached.begin() + 1, reached.end());
    }
    for (const Node& hole : h.holes) shape.holes.push_back(steps(toLocal(rotation, hole)));
    platform::GameObject& hook = buildHook(scene, &root, shape);
    place(hook, "Hook " + h.id, h.end, rotation);
    for (game::ElementColor* element : hook.getComponentsInChildren<game::ElementColor>(true))
      element->shade = shades[i];

    // Its first back-plate, touching the end; a shared plate links one step behind.
    std::vector<platform::Vec3> contacts{{0, 0, kBackerSetBack}};
    // Contacts are in the plate's axes, and the plate sits kBackerSetBack behind the end. Adding
    // that back reaches the end itself; taking off a grid step from there reaches the node behind
    // it, where the shared plate has its contact.
    if (shared(level, h.id)) contacts.push_back({0, 0, kBackerSetBack - kGridStep});
    auto& plate = buildBacker(scene, &root, {}, {plateNumber(level, h.id)}, contacts);
    place(plate, "Backer " + h.id, h.end, rotation);
    // Replaces the position that place has just set, so this must come after it; the name and
    // rotation stay.
    plate.transform().setLocalPosition(world(h.end) - platform::Vec3(h.direction) * kBackerSetBack);
  }
  for (std::size_t i = 0; i < level.sharedBackers.size(); ++i) {
    const SharedBackerSource& s = level.sharedBackers[i];
    // The plate stands one step behind its first hook's end, so a shared plate needs at least one
    // hook.
    const HookSource& first = *level.findHook(s.hooks.front());
    const Node origin = first.end - first.direction;
    std::vector<std::int32_t> numbers;
    std::vector<platform::Vec3> contacts;
    for (const std::string& id : s.hooks) {
      const HookSource& h = *level.findHook(id);
      numbers.push_back(plateNumber(level, id));
      // The plate is left unrotated, so plain world differences serve as its local contacts. The
      // first hook's contact comes out as zero.
      contacts.push_back(world(h.end - h.direction) - world(origin));
    }
    place(buildBacker(scene, &root, {}, numbers, contacts), "Shared Backer " + std::to_string(i + 1),
          origin, {1, 0, 0, 0});
  }
}

// A quarter turn about local Z, as a switcher's inner cable makes it.
Node quarterTurn(const Node& n) { return {-n.y, n.x, n.z}; }

// Extender pieces show where a switcher's inner cable can reach; those that reach nothing hide.
void buildExtenders(platform::Scene& scene, platform::GameObject& button,
                    const std::vector<Node>& localCable) {
  // Starting from the cable's own points keeps extenders off nodes the cable already covers, and
  // adding each new one prevents doubles. A cable of (1,0,0) and (0,1,0) gets two extenders, at
  // (-1,0,0) and (0,-1,0). A point on the turning axis turns onto itself and gets none.
  std::vector<Node> shown = localCable;
  for (const Node& point : localCable) {
    Node turned = point;
    for (int turn = 1; turn < 4; ++turn) {
      turned = quarterTurn(turned);
      if (std::count(shown.begin(), shown.end(), turned)) continue;
      shown.push_back(turned);
      buildExtender(scene, button, {}, world(turned));
    }
  }
}

void buildButtons(platform::Scene& scene, platform::GameObject& root, const LevelSource& level) {
  for (const ButtonSource& b : level.buttons) {
    const platform::Quat rotation = gridRotation(b.facing);
    ButtonShape shape;
    shape.kind = b.kind;
    std::vector<Node> localCable;
    // The source gives these offsets in world axes; turning them into the button's axes here
    // cancels the rotation that place applies later.
    for (const Node& p : b.cable) localCable.push_back(toLocal(rotation, p));
    // Drops any points a default ButtonShape carries, so only the source's remain.
    shape.cablePoints.clear();
    for (const Node& p : localCable) shape.cablePoints.push_back(world(p));
    auto& button = buildButton(scene, &root, shape);
    place(button, "Button " + b.id, b.at, rotation);
    if (b.kind == ButtonKind::Switcher) buildExtenders(scene, button, localCable);
  }
}

void buildSignals(platform::Scene& scene, platform::GameObject& root, const LevelSource& level) {
  for (std::size_t i = 0; i < level.cables.size(); ++i) {
    std::vector<platform::Vec3> points;
    // Cable points are already positions in the level, so the cable is named but not placed like
    // hooks and buttons.
    for (const Node& p : level.cables[i].points) points.push_back(world(p));
    buildCable(scene, &root, points).setName("Cable " + std::to_string(i + 1));
  }
  for (const AntennaSource& a : level.antennas) {
    AntennaLayout layout;
    layout.type = a.type;
    layout.position = world(a.at);
    // One point at the antenna's own position; unlike a button, it gets no further points from the
    // source.
    layout.cablePoints = {{0, 0, 0}};
    buildAntenna(scene, &root, layout).setName("Antena " + a.id);
  }
}

void buildMarkers(platform::Scene& scene, platform::GameObject& root, const LevelSource& level) {
  if (level.staticArcball) {
    // Must be built before the framing, which aims at this marker when there is one and otherwise
    // at the middle of the coloured elements.
    auto& aim = scene.createObject("StaticArcball", &root);
    aim.transform().setLocalPosition(world(*level.staticArcball));
    aim.addComponent<game::StaticArcball>();
  }
  for (const Node& at : level.lookAts) {
    auto& marker = scene.createObject("LookAtCamera", &root);
    marker.transform().setLocalPosition(world(at));
    marker.addComponent<game::LookAtCamera>();
  }
}

void buildCameraObject(platform::Scene& scene) {
  // Created without a parent, so it stays outside the level root and out of the framing's
  // measurements.
  auto& cameraObject = scene.createObject("LevelCamera");
  cameraObject.transform().setPosition(kCameraStart);
  auto& camera = cameraObject.addComponent<platform::Camera>();
  camera.isMain = true;
  camera.fitWidthWhenTall = true;
  auto& controler = cameraObject.addComponent<game::GameControler>();
  controler.red = kStruck;
  controler.basic = kResting;
  cameraObject.addComponent<game::ArcBall>();
  cameraObject.addComponent<game::HandleCameraIfNoMain>();
}
}  // namespace

void buildLevel(platform::Scene& scene, const LevelSource& level) {
  auto& root = scene.createObject("Level");
  auto& container = root.addComponent<game::LevelContainer>();
  container.disableArcball = level.disableArcball;
  buildHooks(scene, root, level);
  buildButtons(scene, root, level);
  buildSignals(scene, root, level);
  buildMarkers(scene, root, level);
  if (level.title) buildTitle(scene, root, *level.title);
  if (level.pulse) {
    // The pulse takes the position and facing of the button it names.
    const ButtonSource& b = *level.findButton(*level.pulse);
    buildPulse(scene, root, world(b.at), gridRotation(b.facing));
  }
  // Reads the meshes and markers under root, so a piece added to root after this line would not be
  // framed.
  container.orbitRadius = framingOrbitRadius(root, kMainFieldOfView);
  buildCameraObject(scene);
}

}  // namespace content
