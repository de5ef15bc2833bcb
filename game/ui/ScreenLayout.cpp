/*
 * Turns the screen's shape into rects and moves the UI objects onto them. Measure gathers the
 * inputs in reference units, Compute derives every rect from those alone, and Place applies the
 * result. onFrame measures again each frame and places only when the shape differs from placedFor.
 * Measure and PlaceIcons must judge icons by the same test, since the plan holds one rect for each
 * icon counted.
 */
#include "game/ui/ScreenLayout.hpp"

#include <algorithm>
#include <cmath>

#include "game/levels/LevelGrid.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

namespace {
using platform::Rect;

// Reference units.
constexpr float kMargin = 32;
constexpr float kGap = 24;
constexpr float kBar = 124;          // the menu button, and the top bar's height
constexpr float kPlayButton = 120;   // hint and restart
constexpr float kLabelWidth = 200;   // two digits at the label's size, right-aligned
constexpr float kLivesWidth = 300, kLivesHeight = 100;
constexpr float kMessageWidth = 820, kMessageHeight = 84;
constexpr float kArrow = 180;        // the arrows as drawn (their object scale included)
constexpr float kCellWidth = 210, kCellHeight = 200;  // an icon with its label under it
constexpr float kIcon = 124;
constexpr float kTile = 130;
// Touch targets of at least this many dp, whatever the screen's density.
constexpr float kTouchDp = 48;

Rect box(float x, float y, float w, float h) { return {x, y, w, h}; }

void place(const platform::Ref<platform::GameObject>& object, const Rect& r) {
  if (!object || object->destroyed()) return;
  auto* rect = object->getComponent<platform::UiRect>();
  if (!rect) return;
  // The plan is of the rect as drawn; an object's own scale (the arrows') is applied about the pivot.
  const platform::Vec3 s = object->transform().localScale();
  // Anchors at the parent's bottom left and a central pivot make the anchored position the rect's
  // centre, measured from that corner.
  rect->setAnchors({0, 0}, {0, 0});
  rect->setPivot({0.5f, 0.5f});
  rect->setAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
  // Dividing by the scale cancels it: an arrow planned 180 wide with scale -1.5 gets size 120 and
  // is drawn 180 wide. The absolute value keeps a mirrored object's size positive.
  rect->setSize({r.width / std::abs(s.x), r.height / std::abs(s.y)});
}
}  // namespace

ScreenLayout::Plan ScreenLayout::Compute(const Shape& shape) {
  Plan p;
  const float W = shape.units.x, H = shape.units.y;
  const float x0 = shape.insets.left + kMargin, x1 = W - shape.insets.right - kMargin;
  const float y0 = shape.insets.bottom + kMargin, y1 = H - shape.insets.top - kMargin;

  // The top bar.
  const float barMiddle = y1 - kBar / 2;
  p.menu = box(x0, y1 - kBar, kBar, kBar);
  p.label = box(x1 - kLabelWidth, y1 - kBar, kLabelWidth, kBar);
  p.restart = box(p.label.x - kGap - kPlayButton, barMiddle - kPlayButton / 2, kPlayButton, kPlayButton);
  p.hint = box(p.restart.x - kGap - kPlayButton, p.restart.y, kPlayButton, kPlayButton);
  p.lives = box(x1 - kLivesWidth, p.label.y - kGap / 2 - kLivesHeight, kLivesWidth, kLivesHeight);
  // With no insets the free middle is W - 724 units, so the 820-unit message fits from W = 1544
  // on. At 1920 it has 1196 units and stays in the bar; at 1080 it has 356 and goes below the
  // lives.
  const float middleFrom = p.menu.x + p.menu.width + kGap, middleTo = p.hint.x - kGap;
  const float messageWidth = std::min(kMessageWidth, x1 - x0);
  if (middleTo - middleFrom >= kMessageWidth)
    p.message = box((middleFrom + middleTo - kMessageWidth) / 2, barMiddle - kMessageHeight / 2, kMessageWidth,
                    kMessageHeight);
  else
    p.message = box((x0 + x1 - messageWidth) / 2, p.lives.y - kGap - kMessageHeight, messageWidth, kMessageHeight);
  const float freeTop = p.lives.y - kGap;
  // Spans the safe area without the side margins. Its top lies 292 units below the safe area's
  // top: margin 32, bar 124, half a gap 12, lives 100 and gap 24.
  p.free = box(shape.insets.left, shape.insets.bottom, W - shape.insets.left - shape.insets.right,
               freeTop - shape.insets.bottom);

  // The menu's page.
  p.left = box(x0, y0, kArrow, kArrow);
  p.right = box(x1 - kArrow, y0, kArrow, kArrow);
  // At 3 units per dp the touch minimum is 144 and wins over kTile; at 2 it is 96 and the tile
  // stays 130.
  p.tileSize = std::max(kTile, kTouchDp * shape.unitsPerDp);
  const float gridBottom = y0 + kArrow + kGap;
  const int n = shape.icons;
  int columns = 1;
  if (W < H) {
    // The inner max keeps clamp's upper bound from falling below 1 when there are no icons. At W =
    // 1080 without insets, 1016 / 210 gives 4 columns, so 7 icons take 2 rows.
    columns = std::clamp(static_cast<int>((x1 - x0) / kCellWidth), 1, std::max(1, n));
  } else {
    // Turned: the icons stand in a block at the left, above the left arrow.
    const int rowsThatFit = std::max(1, static_cast<int>((y1 - gridBottom) / kCellHeight));
    // Rounds up so that the rows needed never exceed those that fit: 7 icons with 4 rows take 2
    // columns. At least 1 column also keeps the division for rows valid with no icons.
    columns = std::max(1, (n + rowsThatFit - 1) / rowsThatFit);
  }
  const int rows = (n + columns - 1) / columns;
  const float blockLeft = W < H ? (x0 + x1 - columns * kCellWidth) / 2 : x0;
  for (int i = 0; i < n; ++i) {
    const float cellLeft = blockLeft + static_cast<float>(i % columns) * kCellWidth;
    const float cellTop = y1 - static_cast<float>(i / columns) * kCellHeight;
    // The icon sits at the top of its cell, centred across; the 76 units left below it are for the
    // label.
    p.icons.push_back(box(cellLeft + (kCellWidth - kIcon) / 2, cellTop - kIcon, kIcon, kIcon));
  }
  if (W < H)
    p.grid = box(x0, gridBottom, x1 - x0, y1 - rows * kCellHeight - kGap - gridBottom);
  else {
    // The grid begins one gap past the icon block, at 32 + 420 + 24 = 476 for two columns; without
    // icons it takes the full width.
    const float gridLeft = n > 0 ? x0 + columns * kCellWidth + kGap : x0;
    p.grid = box(gridLeft, gridBottom, x1 - gridLeft, y1 - gridBottom);
  }
  return p;
}

void ScreenLayout::onCreate() { Place(); }

// Cheap when nothing changed: the shape is a handful of numbers.
void ScreenLayout::onFrame() {
  // An empty placedFor differs from every shape. Unchanged inputs give the same floats again, so
  // the exact comparison does not trigger needless placing.
  if (Measure() != placedFor) Place();
}

ScreenLayout::Shape ScreenLayout::Measure() const {
  Shape shape;
  const platform::Screen& screen = engine().screen();
  const auto* canvas = gameObject().getComponentInParent<platform::Canvas>();
  const float s = canvas ? canvas->scaleFactorFor(screen.size()) : 1;
  // Pixels divided by the canvas scale give reference units: 1080 pixels at scale 1.5 are 720
  // units. Insets and density are converted alike, and without a canvas the units are pixels.
  shape.units = screen.size() / s;
  const platform::ScreenInsets& px = screen.safeArea();
  shape.insets = {px.left / s, px.right / s, px.top / s, px.bottom / s};
  shape.unitsPerDp = screen.pixelsPerDp() / s;
  shape.icons = static_cast<int>(std::count_if(icons.begin(), icons.end(), UIManager::Works));
  return shape;
}

void ScreenLayout::Place() {
  const Shape shape = Measure();
  const auto* canvas = gameObject().getComponentInParent<platform::Canvas>();
  scale = canvas ? canvas->scaleFactorFor(engine().screen().size()) : 1;
  plan = Compute(shape);
  placedFor = shape;
  place(menuButton, plan.menu);
  place(hintButton, plan.hint);
  place(restartButton, plan.restart);
  place(levelLabel, plan.label);
  place(lives, plan.lives);
  place(hintMessage, plan.message);
  place(left, plan.left);
  place(right, plan.right);
  place(levelGrid, plan.grid);
  if (levelGrid && !levelGrid->destroyed())
    if (auto* grid = levelGrid->getComponent<LevelGrid>()) grid->SetTileSize(plan.tileSize);
  PlaceIcons();
}

void ScreenLayout::PlaceIcons() {
  std::size_t slot = 0;
  for (const auto& icon : icons) {
    // Skipped icons use up no slot: if the second of three cannot work, the third takes the second
    // rect. A looser test than Measure's would run past the end of plan.icons.
    if (!UIManager::Works(icon)) continue;
    place(icon, plan.icons[slot++]);
  }
}

}  // namespace game
