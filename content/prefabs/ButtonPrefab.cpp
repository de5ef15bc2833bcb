#include "content/prefabs/ButtonPrefab.hpp"

#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/PieceMesh.hpp"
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
const platform::Vec3 kHelperSize{0.8f, 0.8f, 0.2f};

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
}  // namespace

platform::GameObject& buildButton(platform::Scene& scene, platform::GameObject* parent,
                                  const ButtonShape& shape) {
  platform::GameObject& button = scene.createObject("Button", parent);
  addKind(button, shape);
  button.addComponent<game::MyButton>();

  platform::GameObject& look = scene.createObject("Look", &button);
  look.addComponent<game::Look>();
  addMesh(look, platform::Mesh::cylinder(0.2f, 0.1f));

  if (shape.kind == ButtonKind::Turner) {
    platform::GameObject& spinner = scene.createObject("TurnerLook", &button);
    spinner.addComponent<game::TurnerLook>();
    addMesh(spinner, platform::Mesh::box({0.3f, 0.05f, 0.12f}));
  }
  if (shape.kind != ButtonKind::Letter) buildCable(scene, &button, shape.cablePoints);

  // The controller measures and faces the colliders' parent: the button itself.
  addBoxCollider(scene.createObject("Collider", &button), kButtonLayer, kColliderSize);
  addBoxCollider(scene.createObject("Helper", &button), kButtonHelperLayer, kHelperSize);
  return button;
}

}  // namespace content
