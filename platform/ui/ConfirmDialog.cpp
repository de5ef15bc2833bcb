/*
 * Builds a modal question with two buttons and closes it on a click or the Escape key. Opening
 * clears the dialog scene, then hangs a backdrop, a panel and the buttons under one canvas root
 * that also carries the dialog component, so destroying that root closes everything. Confirming
 * and the key both go through the cancelling step.
 */
#include "platform/ui/ConfirmDialog.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiBuild.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"

namespace platform {

namespace {
const Color kBackdrop{0.05f, 0.06f, 0.08f, 0.8f};
const Color kPanel{0.97f, 0.96f, 0.93f, 1};
const Color kInk{0.12f, 0.13f, 0.17f, 1};
// White on it reads 7:1.
const Color kConfirm{0.1f, 0.33f, 0.55f, 1};
const Color kCancel{0.86f, 0.85f, 0.82f, 1};

// The scene is made on the first call and found by name afterwards; closing a dialog destroys its
// root, not the scene.
Scene& dialogScene(Engine& engine) {
  if (Scene* scene = engine.findScene(ConfirmDialog::kScene)) return *scene;
  Scene& scene = engine.newScene(ConfirmDialog::kScene);
  engine.finishScene(scene);
  return scene;
}

// Anchored to the middle of the panel's bottom edge. With x at -190 and 190, the two buttons sit
// 380 apart; at 340 wide they leave a gap of 40 units.
UiButton& addButton(Scene& scene, const char* name, GameObject& panel, float x,
                    const std::string& label, const Color& fill, const Color& ink) {
  GameObject& button = uiObject(scene, name, panel, {0.5f, 0}, {0.5f, 0}, {x, 100}, {340, 120});
  button.addComponent<UiImage>().setColor(fill);
  addText(uiObject(scene, "Label", button, {0, 0}, {1, 1}, {0, 0}, {0, 0}), label, 46, ink);
  return button.addComponent<UiButton>();
}
}  // namespace

ConfirmDialog& ConfirmDialog::open(Engine& engine, const std::string& question,
                                   const std::string& confirmLabel, const std::string& cancelLabel,
                                   std::function<void()> confirmed) {
  Scene& scene = dialogScene(engine);
  // A dialog replaced here goes without its callback being run.
  for (const auto& root : scene.roots())
    if (!root->destroyed()) root->destroy();
  GameObject& root = scene.createObject("Confirm");
  root.setLayer(kUiLayer);
  root.addComponent<Canvas>().setMatchWidthOrHeight(0.5f);
  GameObject& backdrop = uiObject(scene, "Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  backdrop.addComponent<UiImage>().setColor(kBackdrop);
  GameObject& panel =
      uiObject(scene, "Panel", backdrop, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 440});
  panel.addComponent<UiImage>().setColor(kPanel);
  addText(uiObject(scene, "Question", panel, {0, 1}, {1, 1}, {0, -120}, {-60, 160}), question, 60,
          kInk);
  auto& dialog = root.addComponent<ConfirmDialog>();
  dialog.confirmed_ = std::move(confirmed);
  dialog.clicks_.push_back(addButton(scene, "Cancel", panel, -190, cancelLabel, kCancel, kInk)
                               .onClick.connect([&dialog] { dialog.cancel(); }));
  dialog.clicks_.push_back(
      addButton(scene, "Confirm", panel, 190, confirmLabel, kConfirm, {1, 1, 1, 1})
          .onClick.connect([&dialog] { dialog.confirm(); }));
  return dialog;
}

// The scene outlasts its dialogs, so finding it is not enough: a root not yet destroyed must be in
// it.
bool ConfirmDialog::showingIn(const Engine& engine) {
  const Scene* scene = engine.findScene(kScene);
  if (!scene) return false;
  for (const auto& root : scene->roots())
    if (!root->destroyed()) return true;
  return false;
}

void ConfirmDialog::confirm() {
  // cancel() clears confirmed_, so the callback is moved out first. A second confirm then finds it
  // empty and runs nothing.
  auto confirmed = std::move(confirmed_);
  cancel();
  if (confirmed) confirmed();
}

void ConfirmDialog::cancel() {
  confirmed_ = nullptr;
  if (!gameObject().destroyed()) gameObject().destroy();
}

void ConfirmDialog::onFrame() {
  if (engine().system<Input>().keyDown(Key::Escape)) cancel();
}

}  // namespace platform
