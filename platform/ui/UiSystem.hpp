#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Painter2D.hpp"
#include "platform/ui/PointerPress.hpp"

namespace platform {

class UiButton;
class UiRect;

// Lays out, hit-tests and draws every Canvas in the loaded scenes, and routes pointer presses.
// Add it after Input (it reads the frame's pointer at step 1) and after RenderSystem if there is
// one (it installs itself as the render system's overlay).
//
// A press goes to the topmost UI element under the pointer that takes hits; if there is none,
// a ray from the main camera through the pointer is cast against the physics world (default
// layers) and every active and enabled component of the nearest hit collider's object gets
// onPointerPressed(). A press on the UI never reaches the 3D world. A button is clicked on
// release, when the pointer is still over the same button it was pressed on.
class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);

  void beginFrame(float dt) override;
  void draw() override;

  // This frame's press, recorded at step 1 (nullptr when the pointer did not go down).
  const PointerPress* press() const { return press_ ? &*press_ : nullptr; }
  // Whether the pointer is over any UI element that takes hits, now.
  bool isPointerOverUi() const;
  // Every UI object that takes hits at `screenPoint` (pixels from the bottom left), topmost first.
  // Uses the layout of the last layout pass (each frame's beginning and drawing).
  std::vector<GameObject*> raycastUi(Vec2 screenPoint) const;

  // Lays out every rect for the current Screen size; runs at step 1 and before drawing, and
  // does nothing when no rect, transform, activation, object or the screen changed since.
  void layout();
  // Fills `painter` with the UI's quads in hierarchy order (parents under children).
  void paint(Painter2D& painter);

 private:
  void installOverlay();
  void routePress(const PointerPress& press);
  void pressWorld(const PointerPress& press);
  void release(Vec2 screenPoint);
  static UiButton* buttonIn(const std::vector<GameObject*>& hits);

  Engine& engine_;
  std::vector<Ref<UiRect>> rects_;  // drawing order, from the last layout
  Ref<UiButton> pressedButton_;
  std::optional<PointerPress> press_;
  bool overlayInstalled_ = false;
  std::uint64_t paintedVersion_ = ~std::uint64_t(0);
  struct LayoutInputs {
    std::uint64_t ui, transforms, activity, structure;
    Vec2 screen;
    bool operator==(const LayoutInputs&) const = default;
  };
  std::optional<LayoutInputs> laidOut_, paintedFor_;
  Painter2D painted_;
};

}  // namespace platform
