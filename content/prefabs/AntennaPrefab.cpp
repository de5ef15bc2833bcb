#include "content/prefabs/AntennaPrefab.hpp"

#include <array>
#include <string>

#include "content/prefabs/BackerPrefab.hpp"
#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "game/core/Look.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/Backer.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr float kBodyRadius = 0.2f;
constexpr float kDotRestScale = 0.4f;
// One colour per kind, so a player tells the channels apart.
constexpr std::array<platform::Color32, 4> kKindColors{{{90, 200, 250, 255},
                                                        {250, 200, 90, 255},
                                                        {160, 230, 120, 255},
                                                        {230, 120, 220, 255}}};

std::array<platform::GameObject*, 4> addVariants(platform::Scene& scene, platform::GameObject& body,
                                                 game::AntenaType shown) {
  std::array<platform::GameObject*, 4> variants{};
  for (std::size_t kind = 0; kind < variants.size(); ++kind) {
    auto& variant = scene.createObject("Type" + std::to_string(kind), &body);
    auto mesh = platform::Mesh::sphere(kBodyRadius);
    mesh->setColor(kKindColors[kind]);
    addMesh(variant, std::move(mesh));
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
  addMesh(dot, platform::Mesh::sphere(kBodyRadius * 0.5f));
  antena.insideDot = platform::refTo(&dot);

  buildCable(scene, &root, layout.cablePoints);
  addBackerPieces(scene, root, layout.backerPoints);
  if (layout.type == game::AntenaType::Perspective) {
    auto& sight = scene.createObject("Sight", &root);
    addBoxCollider(sight, kPerspectiveAntennaLayer, platform::Vec3(kBodyRadius * 2));
  }
  return root;
}

}  // namespace content
