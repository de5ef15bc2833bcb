#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Screen.hpp"
#include "platform/render/Rect.hpp"

namespace game {

// Works out where the UI goes from the canvas's shape, its safe area and the screen's density,
// and places it, whenever one of them (or the set of menu icons that can work) changes:
// - the top bar: the menu button at the left; the level's number at the right, the restart and
//   hint buttons left of it, the lives under the number;
// - the hint's message: in the top bar's free middle when it fits there, else under the bar;
// - the open menu, a page of its own: its icons (each labelled) in a block at the top (upright) or
//   the left (turned), the arrows in the bottom corners and the level grid in what is left.
// Rects are in the canvas's reference units, from the bottom left.
class ScreenLayout : public platform::Component {
 public:
  // Set on the object in the scene; any may be absent.
  platform::Ref<platform::GameObject> menuButton;
  platform::Ref<platform::GameObject> hintButton;
  platform::Ref<platform::GameObject> restartButton;
  platform::Ref<platform::GameObject> levelLabel;
  platform::Ref<platform::GameObject> lives;
  platform::Ref<platform::GameObject> hintMessage;
  platform::Ref<platform::GameObject> page;
  platform::Ref<platform::GameObject> levelGrid;
  platform::Ref<platform::GameObject> left;
  platform::Ref<platform::GameObject> right;
  // The menu's icons in reading order; those that cannot work here take no place.
  std::vector<platform::Ref<platform::GameObject>> icons;

  struct Shape {
    platform::Vec2 units;            // the canvas in reference units
    platform::ScreenInsets insets;   // the safe area's edges, in reference units
    float unitsPerDp = 1;
    int icons = 0;                   // menu icons to place
    bool operator==(const Shape&) const = default;
  };
  struct Plan {
    platform::Rect menu, hint, restart, label, lives, message;
    std::vector<platform::Rect> icons;  // each icon with its label under it
    platform::Rect grid, left, right;
    float tileSize = 0;
    // What the top bar leaves of the screen, for the sculpture's framing.
    platform::Rect free;
  };
  static Plan Compute(const Shape& shape);

  // The last plan placed (in reference units), and the canvas scale it was placed at.
  const Plan& Placed() const { return plan; }
  float CanvasScale() const { return scale; }

  void onCreate() override;
  void onFrame() override;

 private:
  Shape Measure() const;
  void Place();
  void PlaceIcons();

  std::optional<Shape> placedFor;
  Plan plan;
  float scale = 1;
};

}  // namespace game
