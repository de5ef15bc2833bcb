#include "content/prefabs/HookPrefab.hpp"

#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/Grid.hpp"
#include "content/prefabs/MeshParts.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/ElementCollider.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/End.hpp"
#include "game/core/EndStick.hpp"
#include "game/core/End_Cylinder.hpp"
#include "game/core/End_Look.hpp"
#include "game/core/Hole.hpp"
#include "game/core/Hook.hpp"
#include "game/core/Layers.hpp"
#include "game/core/Part.hpp"
#include "game/core/Part_Element.hpp"
#include "game/core/Parts.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr std::string_view kEndingMaterial = "Materials/InGameMaterial_OpaqueEnding";
constexpr float kStickThickness = 0.06f;
// A ring's bars run this far from its axis: inside, a chain's element passes clear; outside,
// the ring stays clear of elements on the next grid nodes.
constexpr float kRingMiddle = 0.25f;
constexpr float kRingBar = 0.07f;
constexpr float kRingDepth = 0.12f;

constexpr float kLinkThickness = 0.17f;

// The element's cube with a link reaching half a step towards the neighbour it hangs on, so a
// hook reads as one chain and its bent tip as bent, while separate hooks stay apart.
std::shared_ptr<platform::Mesh> elementMesh(const platform::Vec3& towardsNeighbour) {
  auto mesh = platform::Mesh::box(platform::Vec3(kElementSize));
  if (towardsNeighbour != platform::Vec3(0)) {
    const platform::Vec3 reach = towardsNeighbour * kGridStep;
    appendPiece(*mesh,
                *platform::Mesh::box(glm::max(glm::abs(reach) * 0.6f, platform::Vec3(kLinkThickness))),
                platform::Color32{}, reach * 0.7f);
  }
  return mesh;
}

platform::GameObject& buildPart(platform::Scene& scene, platform::GameObject& partsParent,
                                const platform::Vec3& node) {
  platform::GameObject& part = scene.createObject("Part", &partsParent);
  part.addComponent<game::Part>();
  part.transform().setLocalPosition(node * kGridStep);
  return part;
}

// An element of `part`, drawn as `mesh` and colliding as a box of `size`: links are for the eye
// only.
void buildElement(platform::Scene& scene, platform::GameObject& part, const platform::Vec3& offset,
                  std::shared_ptr<platform::Mesh> mesh, const platform::Vec3& size) {
  platform::GameObject& element = scene.createObject("Element", &part);
  element.addComponent<game::Part_Element>();
  element.transform().setLocalPosition(offset);
  platform::GameObject& look = scene.createObject("Mesh", &element);
  addMesh(look, std::move(mesh));
  auto& collider = look.addComponent<platform::MeshCollider>();
  collider.setMesh(*platform::Mesh::box(size));
  collider.setTrigger(true);
  look.addComponent<game::ElementCollider>();
  look.addComponent<game::ElementColor>();
}

void buildChainElement(platform::Scene& scene, platform::GameObject& partsParent,
                       const platform::Vec3& node, const platform::Vec3& towardsNeighbour) {
  buildElement(scene, buildPart(scene, partsParent, node), platform::Vec3(0),
               elementMesh(towardsNeighbour), platform::Vec3(kElementSize));
}

// A square ring in the plane of the chain and the node's side, its bars across local X and Y
// of the part, turned so that local Y points to that side.
void buildRing(platform::Scene& scene, platform::GameObject& partsParent,
               const platform::Vec3& node) {
  platform::GameObject& part = buildPart(scene, partsParent, node);
  part.addComponent<game::Hole>();
  platform::Vec3 side = platform::normalized({node.x, node.y, 0});
  if (side == platform::Vec3(0)) side = {0, 1, 0};
  // Local Z of the part runs through the ring: across the chain and the side.
  part.transform().setLocalRotation(
      platform::lookRotation(glm::cross(platform::Vec3(0, 0, 1), side), side));
  const platform::Vec3 across{2 * kRingMiddle + kRingBar, kRingBar, kRingDepth};
  const platform::Vec3 upright{kRingBar, 2 * kRingMiddle - kRingBar, kRingDepth};
  for (const float sign : {-1.f, 1.f}) {
    buildElement(scene, part, {0, sign * kRingMiddle, 0}, platform::Mesh::box(across), across);
    buildElement(scene, part, {sign * kRingMiddle, 0, 0}, platform::Mesh::box(upright), upright);
  }
}

// The step from `node` to the nearest of `placed` one grid step away, or zero.
platform::Vec3 neighbourStep(const platform::Vec3& node, const std::vector<platform::Vec3>& placed) {
  for (const platform::Vec3& other : placed)
    if (glm::length(other - node) < 1.01f && other != node) return other - node;
  return platform::Vec3(0);
}

// A piece of a stick, `length` along the stick's -X from its origin.
platform::Ref<platform::GameObject> buildStickPiece(platform::Scene& scene,
                                                    platform::GameObject& stick, const char* name,
                                                    float length) {
  platform::GameObject& piece = scene.createObject(name, &stick);
  piece.transform().setLocalPosition({-length / 2, 0, 0});
  auto mesh = platform::Mesh::box({length, kStickThickness, kStickThickness});
  mesh->setColor(PiecePalette::kEndStick);
  addMesh(piece, std::move(mesh), kEndingMaterial);
  return platform::refTo(&piece);
}

void buildEnd(platform::Scene& scene, platform::GameObject& hook) {
  platform::GameObject& end = scene.createObject("End", &hook);
  end.addComponent<game::End>();
  platform::GameObject& cylinder = scene.createObject("Cylinder", &end);
  cylinder.addComponent<game::End_Cylinder>();
  auto collar = platform::Mesh::cylinder(0.3f, 0.1f, 24);
  collar->setColor(PiecePalette::kEndStick);
  addMesh(cylinder, std::move(collar), kEndingMaterial);

  platform::GameObject& look = scene.createObject("EndLook", &end);
  look.addComponent<game::End_Look>();
  platform::GameObject& plate = scene.createObject("Plate", &look);
  // A frame the chain runs through, darker than the collar so the end reads from every side.
  auto frame = emptyMesh();
  for (const float sign : {-1.f, 1.f}) {
    appendPiece(*frame, *platform::Mesh::box({0.56f, 0.12f, 0.08f}), PiecePalette::kEnd, {0, sign * 0.22f, 0});
    appendPiece(*frame, *platform::Mesh::box({0.12f, 0.32f, 0.08f}), PiecePalette::kEnd, {sign * 0.22f, 0, 0});
  }
  addMesh(plate, std::move(frame), kEndingMaterial);
  // One stick to each side; hidden (X scale 0) until the hook moves.
  for (int side = 0; side < 4; ++side) {
    platform::GameObject& stick = scene.createObject("Stick", &look);
    stick.transform().setLocalEulerAngles({0, 0, 90.f * static_cast<float>(side)});
    stick.transform().setLocalScale({0, 1, 1});
    auto& endStick = stick.addComponent<game::EndStick>();
    endStick.side_Short = buildStickPiece(scene, stick, "SideShort", 0.3f);
    endStick.side_Long = buildStickPiece(scene, stick, "SideLong", 0.9f);
    endStick.middle_Short = buildStickPiece(scene, stick, "MiddleShort", 0.15f);
  }
}
}  // namespace

platform::GameObject& buildHook(platform::Scene& scene, platform::GameObject* parent,
                                const HookShape& shape) {
  platform::GameObject& hook = scene.createObject("Hook", parent);
  hook.addComponent<game::Hook>();
  // The chain first: the end's sticks probe its colliders when they are created.
  platform::GameObject& partsParent = scene.createObject("Parts", &hook);
  partsParent.addComponent<game::Parts>();
  // Each element links back towards the end: the chain to its predecessor (the first to the
  // end itself), the barb to the front element, the others to any neighbour placed before them.
  // Rings stand on the chain unlinked.
  std::vector<platform::Vec3> placed{platform::Vec3(0)};
  auto place = [&](const platform::Vec3& node) {
    buildChainElement(scene, partsParent, node, neighbourStep(node, placed));
    placed.push_back(node);
  };
  for (int step = 1; step <= shape.length; ++step) place({0, 0, static_cast<float>(step)});
  if (shape.barb != platform::Vec3(0)) place(shape.barb + platform::Vec3(0, 0, shape.length));
  for (const platform::Vec3& node : shape.offAxis) place(node);
  for (const platform::Vec3& node : shape.holes) buildRing(scene, partsParent, node);

  std::vector<platform::Vec3> contactNodes{shape.contactNode};
  contactNodes.insert(contactNodes.end(), shape.moreContactNodes.begin(), shape.moreContactNodes.end());
  for (const platform::Vec3& node : contactNodes) {
    platform::GameObject& contact = scene.createObject("Contact", &hook);
    contact.transform().setLocalPosition(node * kGridStep);
    addBoxCollider(contact, game::Layers::kContact);
  }

  buildEnd(scene, hook);
  return hook;
}

}  // namespace content
