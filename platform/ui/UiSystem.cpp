/*
 * Keeps one list of laid-out rects in drawing order and uses it both ways: forwards to paint,
 * backwards to find the topmost element under the pointer. Layout and painting are redone only
 * when a snapshot of the engine's change counters and the screen size differs from the last one. A
 * press is routed at the start of the frame to a button or to the physics world, and a pressed
 * button is remembered until the pointer is released, which decides whether it was clicked.
 */
#include "platform/ui/UiSystem.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/core/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiChanges.hpp"
#include "platform/ui/UiGraphic.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiRect.hpp"

namespace platform {
namespace {

// An enabled button takes hits without any graphic, and also when it is not interactable, so it
// still blocks what is beneath it. Without a button, one enabled graphic with its raycast target
// on is enough.
bool takesHits(const UiRect& rect) {
  const GameObject& o = rect.gameObject();
  if (!rect.isActiveAndEnabled() || rect.empty()) return false;
  if (const UiButton* b = o.getComponent<UiButton>(); b && b->isActiveAndEnabled()) return true;
  const auto& components = o.components();
  return std::any_of(components.begin(), components.end(), [](const auto& c) {
    const auto* g = dynamic_cast<const UiGraphic*>(c.get());
    return g && g->isActiveAndEnabled() && g->raycastTarget();
  });
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

void UiSystem::installOverlay() {
  // Tried again at the start of each frame until a render system is found, then done once. The
  // callback holds plain pointers to both systems, so they must outlive its use.
  if (overlayInstalled_) return;
  RenderSystem* render = engine_.findSystem<RenderSystem>();
  if (!render) return;
  overlayInstalled_ = true;
  render->setOverlay([this, render](Painter2D& painter) {
    layout();
    // Painted again only when what the UI shows could have changed; else last time's quads.
    if (paintedFor_ != laidOut_) {
      // Painting appends quads, so the old ones have to go first.
      painted_.clear();
      paint(painted_);
      paintedFor_ = laidOut_;
    }
    painter = painted_;
    // The render system also compares the quads; this covers what they cannot show, such as
    // a texture swapped for another with equal pixels.
    if (engine_.uiChanges() != paintedVersion_) render->requestRedraw();
    // The initial value is the largest 64-bit number, so a counter starting low differs from it
    // and the first drawing asks for a redraw.
    paintedVersion_ = engine_.uiChanges();
  });
}

void UiSystem::beginFrame(float /*dt*/) {
  installOverlay();
  // Comes before the pointer is read, so that presses are tested against current rects.
  layout();
  press_.reset();
  const Input* input = engine_.findSystem<Input>();
  if (!input) return;
  if (input->pointerDown()) {
    press_ = PointerPress::at(engine_, input->pointerPosition());
    routePress(*press_);
  }
  // Handled after the press: when both fall in one frame, the button is already remembered and the
  // click still counts.
  if (input->pointerUp()) release(input->pointerPosition());
}

void UiSystem::draw() {
  // Headless without a render system: keep rects current for queries after this frame's changes.
  if (!overlayInstalled_) layout();
}

void UiSystem::layout() {
  const LayoutInputs inputs{engine_.uiChanges(), engine_.transformChanges(),
                            engine_.activityChanges(), engine_.structureChanges(),
                            engine_.screen().size()};
  if (laidOut_ == inputs) return;
  // Also serves as the version that the overlay compares with the one it last painted.
  laidOut_ = inputs;
  rects_.clear();
  for (const Canvas* canvas : engine_.all<Canvas>())
    if (canvas->isActiveAndEnabled()) UiLayout::layoutCanvas(*canvas, engine_.screen().size(), rects_);
}

void UiSystem::paint(Painter2D& painter) {
  for (const Ref<UiRect>& ref : rects_) {
    // The list can be older than the objects' present state, so each entry is checked again before
    // use.
    const UiRect* rect = ref.get();
    if (!rect || !rect->isActiveAndEnabled() || rect->empty()) continue;
    const GameObject& o = rect->gameObject();
    const UiButton* button = o.getComponent<UiButton>();
    const Color tint = button && button->isActiveAndEnabled() ? button->tint() : Color{1, 1, 1, 1};
    for (const auto& c : o.components())
      if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->isActiveAndEnabled())
        g->paint(painter, *rect, tint);
  }
}

std::vector<GameObject*> UiSystem::raycastUi(Vec2 screenPoint) const {
  std::vector<GameObject*> hits;
  for (auto it = rects_.rbegin(); it != rects_.rend(); ++it)
    if (const UiRect* rect = it->get(); rect && takesHits(*rect) && rect->contains(screenPoint))
      hits.push_back(&rect->gameObject());
  return hits;
}

bool UiSystem::isPointerOverUi() const {
  const Input* input = engine_.findSystem<Input>();
  return input && !raycastUi(input->pointerPosition()).empty();
}

UiButton* UiSystem::buttonIn(const std::vector<GameObject*>& hits) {
  if (hits.empty()) return nullptr;
  // Only the topmost hit counts: a label inside a button leads up to that button, while a panel
  // covering a button hides it. If the button found is disabled, the search does not go on to one
  // further up.
  UiButton* button = hits.front()->getComponentInParent<UiButton>();
  return button && button->isActiveAndEnabled() ? button : nullptr;
}

void UiSystem::routePress(const PointerPress& press) {
  if (!press.overUi()) {
    pressWorld(press);
    return;
  }
  UiButton* button = buttonIn(press.uiHits);
  if (!button || !button->interactable()) return;
  button->setPressed(true);
  pressedButton_ = refTo(button);
}

void UiSystem::release(Vec2 screenPoint) {
  UiButton* button = pressedButton_.get();
  // Forgotten before the click runs, so handlers never find this press still pending.
  pressedButton_.reset();
  if (!button) return;
  button->setPressed(false);
  // Checked again because the button may have been made non-interactable while held. Released over
  // another button, neither one is clicked.
  if (button->interactable() && buttonIn(raycastUi(screenPoint)) == button) button->click();
}

void UiSystem::pressWorld(const PointerPress& press) {
  const std::vector<RayHit> hits = press.worldHitsOn(kDefaultRaycastLayers);
  if (hits.empty()) return;
  // A copy: a handler may add components.
  const auto components = hits.front().collider->gameObject().components();
  // Whether a component is enabled is asked just before its own call, so a handler that disables a
  // later component keeps the press from it.
  for (const auto& c : components)
    if (c->isActiveAndEnabled()) c->onPointerPressed();
}

}  // namespace platform
