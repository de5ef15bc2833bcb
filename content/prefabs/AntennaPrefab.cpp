/*
 * Assembles an antenna as a small object tree. The root carries the signal components; a "Look"
 * child holds one mesh object per antenna kind, with just the chosen kind active; beside it come
 * the inner dot, the cable, the backer pieces and, for the perspective kind, a collider. The
 * antenna component keeps references to the variants and the dot, so those objects are made before
 * the references are set.
 */
#include "content/prefabs/AntennaPrefab.hpp"

#include <array>
#include <memory>
#include <string>

#include "content/prefabs/BackerPrefab.hpp"
#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/MeshParts.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/Layers.hpp"
#include "game/core/Look.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/Backer.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr float kBodyRadius = 0.2f;
// Applied to the dot's transform, not its mesh: a radius of 0.2 * 0.55 = 0.11 shows as 0.044 at
// rest, well inside the body.
constexpr float kDotRestScale = 0.4f;

// One colour and one shape per kind, so a player tells the channels apart at a glance: a ball,
// a diamond, a puck, and for the perspective kind a ring to look through at its partner.
std::shared_ptr<platform::Mesh> ringMesh() {
  constexpr int kSegments = 8;
  auto mesh = emptyMesh();
  // Distance from the ring's centre to each box's centre: 0.2 * 0.8 = 0.16, which leaves the
  // middle open.
  const float middle = kBodyRadius * 0.8f;
  for (int i = 0; i < kSegments; ++i) {
    const float degrees = 360.f * static_cast<float>(i) / kSegments;
    // The same turn places the box and rotates it, so its second side keeps following the circle;
    // with 8 segments each step is 45 degrees.
    const platform::Quat turn = platform::angleAxis(degrees, platform::kForward());
    appendPiece(*mesh, *platform::Mesh::box({kBodyRadius * 0.4f, middle * 0.9f, kBodyRadius * 0.5f}),
                PiecePalette::kPerspective, turn * platform::Vec3(middle, 0, 0), turn);
  }
  return mesh;
}

// The case numbers must match the values of AntenaType, since addVariants compares the same index
// with the shown type; whatever is past 2 gets the ring.
std::shared_ptr<platform::Mesh> kindMesh(std::size_t kind) {
  std::shared_ptr<platform::Mesh> mesh;
  switch (kind) {
    case 0:
      mesh = platform::Mesh::sphere(kBodyRadius, 10, 20);
      mesh->setColor(PiecePalette::kChannelZero);
      return mesh;
    case 1:
      mesh = emptyMesh();
      // The 45 degree turn about the forward axis stands the cube on a corner, which gives the
      // diamond outline; the 35 degree tilt turns it out of the flat view.
      appendPiece(*mesh, *platform::Mesh::box(platform::Vec3(kBodyRadius * 1.3f)), PiecePalette::kChannelOne,
                  {}, platform::angleAxis(45, platform::kForward()) * platform::angleAxis(35, platform::kRight()));
      return mesh;
    case 2:
      mesh = platform::Mesh::cylinder(kBodyRadius * 1.05f, kBodyRadius * 1.1f, 6);
      mesh->setColor(PiecePalette::kChannelTwo);
      return mesh;
    default:
      return ringMesh();
  }
}

std::array<platform::GameObject*, 4> addVariants(platform::Scene& scene, platform::GameObject& body,
                                                 game::AntenaType shown) {
  // All four kinds are built, not just the shown one, because the antenna component holds a
  // reference to each. The array index is the kind, so variants[2] is "Type2".
  std::array<platform::GameObject*, 4> variants{};
  for (std::size_t kind = 0; kind < variants.size(); ++kind) {
    auto& variant = scene.createObject("Type" + std::to_string(kind), &body);
    addMesh(variant, kindMesh(kind));
    variant.setActive(kind == static_cast<std::size_t>(shown));
    variants[kind] = &variant;
  }
  return variants;
}
}  // namespace

platform::GameObject& buildAntenna(platform::Scene& scene, platform::GameObject* parent,
                                   const AntennaLayout& layout) {
  auto& root = scene.createObject("Antena", parent);
  root.transform().setLocalPosition(layout.position);
  auto& antena = root.addComponent<game::Antena>();
  root.addComponent<game::Backer>().numbers = layout.numbers;
  antena.antenaType = layout.type;

  auto& body = scene.createObject("Look", &root);
  body.addComponent<game::Look>();
  const auto variants = addVariants(scene, body, layout.type);
  antena.type0 = platform::refTo(variants[0]);
  antena.type1 = platform::refTo(variants[1]);
  antena.type2 = platform::refTo(variants[2]);
  antena.type3 = platform::refTo(variants[3]);

  auto& dot = scene.createObject("InsideDot", &root);
  dot.transform().setLocalScale(platform::Vec3(kDotRestScale));
  auto dotMesh = platform::Mesh::sphere(kBodyRadius * 0.55f);
  dotMesh->setColor(PiecePalette::kAntennaDot);
  addMesh(dot, std::move(dotMesh));
  antena.insideDot = platform::refTo(&dot);

  buildCable(scene, &root, layout.cablePoints);
  addBackerPieces(scene, root, layout.backerPoints, 0);
  // Decided once, from the layout's type: the other kinds get no "Sight" object. The box measures
  // 0.2 * 2 = 0.4, the body's diameter.
  if (layout.type == game::AntenaType::Perspective) {
    auto& sight = scene.createObject("Sight", &root);
    addBoxCollider(sight, game::Layers::kPerspectiveAntenna, platform::Vec3(kBodyRadius * 2));
  }
  return root;
}

}  // namespace content
