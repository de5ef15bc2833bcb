/*
 * Assembles a button as a small object tree: the root carries the behaviour components, while the
 * visible body, the turner's needle, the cable and the colliders hang below it as children. The
 * shape's kind steers the choices along the way, from marker component and cap colour to whether a
 * needle or a cable is made. The direct children get no position of their own here, so meshes and
 * contact points are given in the button's local space.
 */
#include "content/prefabs/ButtonPrefab.hpp"

#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/MeshParts.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/Layers.hpp"
#include "game/core/Look.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/core/Turner.hpp"
#include "game/core/TurnerLook.hpp"
#include "game/ui/LetterClick.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
const platform::Vec3 kColliderSize{0.4f, 0.4f, 0.1f};
// Twice the tight box in each direction, so around the same centre it reaches 0.2 further to each
// side and 0.05 further in front and behind.
const platform::Vec3 kHelperSize{0.8f, 0.8f, 0.2f};

// There is no default branch: a kind added to the enum gets no marker until it has a case here,
// and `lookMesh` would paint its cap in the switcher's colour.
void addKind(platform::GameObject& button, const ButtonShape& shape) {
  switch (shape.kind) {
    case ButtonKind::Starter:
      button.addComponent<game::Starter>();
      break;
    case ButtonKind::Turner:
      button.addComponent<game::Turner>();
      break;
    case ButtonKind::Switcher:
      button.addComponent<game::Switcher>();
      break;
    case ButtonKind::Letter:
      button.addComponent<game::LetterClick>().type = shape.letterType;
      break;
  }
}

// A dark base with a cap in the kind's colour, raised towards the player (+Z); letters keep
// their plain disc, the title's glyphs sit on it.
std::shared_ptr<platform::Mesh> lookMesh(ButtonKind kind) {
  if (kind == ButtonKind::Letter) return platform::Mesh::cylinder(0.2f, 0.1f, 24);
  const platform::Color32 cap = kind == ButtonKind::Starter  ? PiecePalette::kStarter
                                : kind == ButtonKind::Turner ? PiecePalette::kTurner
                                                             : PiecePalette::kSwitcher;
  auto mesh = emptyMesh();
  appendPiece(*mesh, *platform::Mesh::cylinder(0.22f, 0.06f, 24), PiecePalette::kButtonBase);
  appendPiece(*mesh, *platform::Mesh::cylinder(0.17f, 0.08f, 24), cap, {0, 0, 0.04f});
  return mesh;
}

// The turner's spinning part: a needle with a diamond head, so each half turn shows.
std::shared_ptr<platform::Mesh> needleMesh() {
  auto mesh = emptyMesh();
  const platform::Color32 ink = PiecePalette::kTurnerArrow;
  // At z 0.095 and 0.03 deep, the needle spans 0.08 to 0.11, so its back rests on the cap's front
  // face at 0.04 + 0.08 / 2 = 0.08.
  appendPiece(*mesh, *platform::Mesh::box({0.24f, 0.05f, 0.03f}), ink, {-0.02f, 0, 0.095f});
  appendPiece(*mesh, *platform::Mesh::box({0.09f, 0.09f, 0.03f}), ink, {0.1f, 0, 0.095f},
              platform::angleAxis(45, platform::kForward()));
  return mesh;
}
}  // namespace

platform::GameObject& buildButton(platform::Scene& scene, platform::GameObject* parent,
                                  const ButtonShape& shape) {
  platform::GameObject& button = scene.createObject("Button", parent);
  addKind(button, shape);
  button.addComponent<game::MyButton>();

  platform::GameObject& look = scene.createObject("Look", &button);
  look.addComponent<game::Look>();
  addMesh(look, lookMesh(shape.kind));

  if (shape.kind == ButtonKind::Turner) {
    // The needle gets its own object so that it can turn while the cap and base stay still.
    platform::GameObject& spinner = scene.createObject("TurnerLook", &button);
    spinner.addComponent<game::TurnerLook>();
    addMesh(spinner, needleMesh());
  }
  if (shape.kind != ButtonKind::Letter) buildCable(scene, &button, shape.cablePoints);

  // The controller measures and faces the colliders' parent: the button itself.
  addBoxCollider(scene.createObject("Collider", &button), game::Layers::kButton, kColliderSize);
  addBoxCollider(scene.createObject("Helper", &button), game::Layers::kButtonHelper, kHelperSize);
  return button;
}

}  // namespace content
