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

void buildElement(platform::Scene& scene, platform::GameObject& partsParent,
                  const platform::Vec3& node, bool hole) {
  platform::GameObject& part = scene.createObject("Part", &partsParent);
  part.addComponent<game::Part>();
  if (hole) part.addComponent<game::Hole>();
  part.transform().setLocalPosition(node * kGridStep);
  platform::GameObject& element = scene.createObject("Element", &part);
  element.addComponent<game::Part_Element>();
  platform::GameObject& look = scene.createObject("Mesh", &element);
  auto mesh = platform::Mesh::box(platform::Vec3(kElementSize));
  addMesh(look, mesh);
  auto& collider = look.addComponent<platform::MeshCollider>();
  collider.setMesh(*mesh);
  collider.setTrigger(true);
  look.addComponent<game::ElementCollider>();
  look.addComponent<game::ElementColor>();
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
    buildElement(scene, partsParent, {0, 0, static_cast<float>(step)}, false);
  if (shape.barb != platform::Vec3(0))
    buildElement(scene, partsParent, shape.barb + platform::Vec3(0, 0, shape.length), false);
  for (const platform::Vec3& node : shape.offAxis) buildElement(scene, partsParent, node, false);
  for (const platform::Vec3& node : shape.holes) buildElement(scene, partsParent, node, true);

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
