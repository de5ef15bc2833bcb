#include "content/prefabs/HookPrefab.hpp"

#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/Grid.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "game/core/ElementCollider.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/End.hpp"
#include "game/core/EndStick.hpp"
#include "game/core/End_Cylinder.hpp"
#include "game/core/End_Look.hpp"
#include "game/core/Hole.hpp"
#include "game/core/Hook.hpp"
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

platform::GameObject& buildPart(platform::Scene& scene, platform::GameObject& partsParent,
                                const platform::Vec3& node) {
  platform::GameObject& part = scene.createObject("Part", &partsParent);
  part.addComponent<game::Part>();
  part.transform().setLocalPosition(node * kGridStep);
  return part;
}

void buildElement(platform::Scene& scene, platform::GameObject& part,
                  const platform::Vec3& offset, const platform::Vec3& size) {
  platform::GameObject& element = scene.createObject("Element", &part);
  element.addComponent<game::Part_Element>();
  element.transform().setLocalPosition(offset);
  platform::GameObject& look = scene.createObject("Mesh", &element);
  auto mesh = platform::Mesh::box(size);
  addMesh(look, mesh);
  auto& collider = look.addComponent<platform::MeshCollider>();
  collider.setMesh(*mesh);
  collider.setTrigger(true);
  look.addComponent<game::ElementCollider>();
  look.addComponent<game::ElementColor>();
}

void buildChainElement(platform::Scene& scene, platform::GameObject& partsParent,
                       const platform::Vec3& node) {
  buildElement(scene, buildPart(scene, partsParent, node), platform::Vec3(0),
               platform::Vec3(kElementSize));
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
    buildElement(scene, part, {0, sign * kRingMiddle, 0}, across);
    buildElement(scene, part, {sign * kRingMiddle, 0, 0}, upright);
  }
}

// A piece of a stick, `length` along the stick's -X from its origin.
platform::Ref<platform::GameObject> buildStickPiece(platform::Scene& scene,
                                                    platform::GameObject& stick, const char* name,
                                                    float length) {
  platform::GameObject& piece = scene.createObject(name, &stick);
  piece.transform().setLocalPosition({-length / 2, 0, 0});
  addMesh(piece, platform::Mesh::box({length, kStickThickness, kStickThickness}), kEndingMaterial);
  return platform::refTo(&piece);
}

void buildEnd(platform::Scene& scene, platform::GameObject& hook) {
  platform::GameObject& end = scene.createObject("End", &hook);
  end.addComponent<game::End>();
  platform::GameObject& cylinder = scene.createObject("Cylinder", &end);
  cylinder.addComponent<game::End_Cylinder>();
  addMesh(cylinder, platform::Mesh::cylinder(0.3f, 0.1f), kEndingMaterial);

  platform::GameObject& look = scene.createObject("EndLook", &end);
  look.addComponent<game::End_Look>();
  platform::GameObject& plate = scene.createObject("Plate", &look);
  addMesh(plate, platform::Mesh::box({0.6f, 0.6f, 0.05f}), kEndingMaterial);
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
  for (int step = 1; step <= shape.length; ++step)
    buildChainElement(scene, partsParent, {0, 0, static_cast<float>(step)});
  if (shape.barb != platform::Vec3(0))
    buildChainElement(scene, partsParent, shape.barb + platform::Vec3(0, 0, shape.length));
  for (const platform::Vec3& node : shape.offAxis) buildChainElement(scene, partsParent, node);
  for (const platform::Vec3& node : shape.holes) buildRing(scene, partsParent, node);

  std::vector<platform::Vec3> contactNodes{shape.contactNode};
  contactNodes.insert(contactNodes.end(), shape.moreContactNodes.begin(), shape.moreContactNodes.end());
  for (const platform::Vec3& node : contactNodes) {
    platform::GameObject& contact = scene.createObject("Contact", &hook);
    contact.transform().setLocalPosition(node * kGridStep);
    addBoxCollider(contact, kContactLayer);
  }

  buildEnd(scene, hook);
  return hook;
}

}  // namespace content
