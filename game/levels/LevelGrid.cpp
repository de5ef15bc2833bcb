/*
 * Builds a tile per level once, then keeps the grid matched to window, progress, transition and
 * night mode. Each frame onFrame works out columns and rows, turns a drag into `firstRow`, and
 * gathers what the tiles depend on; only when that differs from `laidOutFor` do Layout, ShowStates
 * and ShowScrollBar run. A press goes from a tile's button through Pick to the level manager.
 * Layout works in reference units and input in pixels, joined by the canvas scale.
 */
#include "game/levels/LevelGrid.hpp"

#include <algorithm>
#include <cmath>

#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/ui/NightModeManager.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace game {

namespace {
constexpr platform::Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr float kLockedAlpha = 0.3f;
// The played level's tile stands out a little.
constexpr float kCurrentScale = 1.15f;
// Spacing for a given tile size, in the ratio of the default step and size: a size of 104 gives a
// step of 120.
constexpr float kStepPerSize = 150.f / 130.f;
// The scroll indicator: a faint track the grid's height, and a thumb as long as the share shown.
constexpr float kThumbWidth = 14;
constexpr float kTrackWidth = 6;
constexpr float kTrackAlpha = 0.3f;
constexpr float kMinThumb = 60;
// Tiles keep clear of the indicator.
constexpr float kGutter = 36;
constexpr float kBackdropMargin = 20;

std::shared_ptr<platform::Texture> loadPicture(const std::string& path) {
  if (path.empty()) return nullptr;
  return platform::Texture::load((platform::assetsRoot() / path).string());
}

// Unchanged colours let drawing skip the frame.
void setColorIfChanged(platform::UiGraphic& graphic, const platform::Color& color) {
  if (graphic.color() != color) graphic.setColor(color);
}

// Zero size on stretched anchors keeps the child at its parent's extent, so a tile's number
// shrinks with it when Layout empties the tile.
platform::GameObject& stretchedChild(platform::GameObject& parent, const char* name) {
  platform::GameObject& child = parent.scene().createObject(name, &parent);
  child.setLayer(parent.layer());
  auto& rect = child.addComponent<platform::UiRect>();
  rect.setAnchors({0, 0}, {1, 1});
  rect.setSize({0, 0});
  return child;
}
}  // namespace

void LevelGrid::onCreate() {
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  levelCounter = platform::refTo(engine().findFirst<LevelCounter>());
  nightMode = platform::refTo(engine().findFirst<NightModeManager>());
  uiManager = platform::refTo(engine().findFirst<UIManager>());
  window = platform::refTo(gameObject().getComponent<platform::UiRect>());
  // Loaded once, shared by every tile.
  openTexture = loadPicture(openPicture);
  finishedTexture = loadPicture(finishedPicture);
  // Tiles exist only past this check, so the code that handles them uses `levelManager` and
  // `window` unchecked; the other three may be missing and are tested where used.
  if (!levelManager || !window || levelManager->GetLastTotalLevel() == 0) return;
  BuildBackdrop();
  for (int position = 0; position < levelManager->GetLastTotalLevel(); ++position)
    BuildTile(position);
  BuildScrollBar();
}

void LevelGrid::BuildBackdrop() {
  platform::GameObject& object = stretchedChild(gameObject(), "Backdrop");
  object.getComponent<platform::UiRect>()->setSize({2 * kBackdropMargin, 2 * kBackdropMargin});
  // Unseen: the menu's page behind it gives the colour; it is there for the presses.
  object.addComponent<platform::UiImage>().setColor({0, 0, 0, 0});
}

void LevelGrid::BuildScrollBar() {
  // Both bars hang by their top middle from the grid's top right corner, so x is their centre line
  // and they grow downwards. They have no size until ShowScrollBar gives them one.
  const auto bar = [this](const char* name, float alpha) {
    platform::GameObject& object = gameObject().scene().createObject(name, &gameObject());
    object.setLayer(gameObject().layer());
    auto& rect = object.addComponent<platform::UiRect>();
    rect.setAnchors({1, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSize({0, 0});
    auto& image = object.addComponent<platform::UiImage>();
    platform::Color color = tileColor;
    color.a = alpha;
    image.setColor(color);
    image.setRaycastTarget(false);
    return platform::refTo(&image);
  };
  scrollTrack = bar("Scroll Track", kTrackAlpha);
  scrollBar = bar("Scroll Bar", 1);
}

void LevelGrid::SetTileSize(float size) {
  if (size == tileSize) return;
  tileSize = size;
  tileStep = size * kStepPerSize;
  for (Tile& tile : tiles)
    if (tile.number) tile.number->setFontSize(tileSize * 0.42f);
}

// The tile gets its size and place later, from Layout. Positions count from 0 but names and
// numbers from 1, so position 4 reads 5.
void LevelGrid::BuildTile(int position) {
  platform::GameObject& object =
      gameObject().scene().createObject("Tile " + std::to_string(position + 1), &gameObject());
  object.setLayer(gameObject().layer());
  Tile tile;
  tile.object = platform::refTo(&object);
  tile.rect = platform::refTo(&object.addComponent<platform::UiRect>());
  tile.rect->setAnchors({0, 1}, {0, 1});
  tile.image = platform::refTo(&object.addComponent<platform::UiImage>());
  tile.button = platform::refTo(&object.addComponent<platform::UiButton>());
  tile.button->setTints({1, 1, 1, 1}, kPressedTint, {1, 1, 1, kLockedAlpha});
  tile.click = tile.button->onClick.connect([this, position] { Pick(position); });
  auto& number = stretchedChild(object, "Number").addComponent<platform::UiText>();
  number.setText(std::to_string(position + 1));
  number.setFontSize(tileSize * 0.42f);
  number.setRaycastTarget(false);
  tile.number = platform::refTo(&number);
  tiles.push_back(std::move(tile));
}

// ChooseLevel checks the progress again, whatever the button showed; on a refusal the menu stays
// open.
void LevelGrid::Pick(int position) {
  if (!levelManager->ChooseLevel(position)) return;
  // The transition's number shows in the middle of the screen, where the grid is.
  if (uiManager) uiManager->MenuOff();
}

void LevelGrid::onFrame() {
  if (!window || tiles.empty()) return;
  const std::uint64_t frame = engine().time().frameCount;
  // The flag outlives the early return below, so a grid whose rect has no size yet still scrolls
  // to the played level on its first measured frame.
  if (frame != lastFrame + 1) reopened = true;
  lastFrame = frame;
  const float scale = window->canvasScale();
  const platform::Rect& pixels = window->localPixelRect();
  if (scale <= 0 || pixels.width <= 0 || pixels.height <= 0) return;
  // A window 1080 units wide with a step of 150 gives (1080 - 36) / 150, so 6 columns. The minimum
  // of 1 keeps later divisions by `columns` from dividing by zero.
  columns = std::max(1, static_cast<int>((pixels.width / scale - kGutter) / tileStep));
  visibleRows = std::max(1, static_cast<int>(pixels.height / scale / tileStep));
  // Rounds up to count a part-filled last row: 50 tiles in 6 columns make 9 rows.
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  if (reopened) {
    // Needs the columns and rows worked out above. Emptying `laidOutFor` forces a new layout, and
    // a drag cut off by the closing menu is dropped.
    reopened = false;
    dragging = false;
    laidOutFor.reset();
    ScrollToCurrentLevel(rows);
  }
  Scroll();
  // Scroll leaves `firstRow` unlimited, so it is brought into range before anything is laid out: 0
  // to 4 for 9 rows with 5 visible, and 0 when all fit.
  firstRow = std::clamp(firstRow, 0, std::max(0, rows - visibleRows));
  // Laid out and restyled only when the screen, the progress, the scroll or the mode changed.
  const Shown now{pixels.width, pixels.height, scale, firstRow, levelManager->reachedLevel,
                  levelManager->currentLevel, levelCounter && levelCounter->IsChanging(),
                  nightMode && nightMode->IsNight()};
  if (laidOutFor != now) {
    // Stored before the calls because ShowStates reads the night flag from it.
    laidOutFor = now;
    Layout();
    ShowStates();
    ShowScrollBar(rows);
  }
}

// Puts the played level's row near the middle, stopping at the ends: position 40 in 6 columns is
// row 6, so with 5 rows visible the first is 4.
void LevelGrid::ScrollToCurrentLevel(int rows) {
  const int currentRow = levelManager->currentLevel / columns;
  firstRow = std::clamp(currentRow - visibleRows / 2, 0, std::max(0, rows - visibleRows));
}

// A drag that starts in the grid moves it by whole rows: up shows later levels.
void LevelGrid::Scroll() {
  const auto& input = engine().system<platform::Input>();
  if (input.pointerDown() && window->contains(input.pointerPosition())) {
    dragging = true;
    dragStartY = input.pointerPosition().y;
    dragStartRow = firstRow;
  }
  if (dragging && input.pointerHeld()) {
    // Measured from where the drag began, so small moves add up and rounding does not. At step 150
    // and scale 2 a row is 300 pixels: 200 pixels move one row, 140 none.
    const float rowPixels = tileStep * window->canvasScale();
    firstRow = dragStartRow +
               static_cast<int>(std::lround((input.pointerPosition().y - dragStartY) / rowPixels));
  }
  if (input.pointerUp()) dragging = false;
}

void LevelGrid::Layout() {
  const float width = window->localPixelRect().width / window->canvasScale();
  // Centres the columns in the width left of the gutter: (1080 - 36 - 6 * 150) / 2 = 72, which
  // puts column 0 at 72 + 75 = 147.
  const float left = (width - kGutter - columns * tileStep) / 2;
  const bool changing = levelCounter && levelCounter->IsChanging();
  for (int position = 0; position < static_cast<int>(tiles.size()); ++position) {
    Tile& tile = tiles[static_cast<std::size_t>(position)];
    const int row = position / columns - firstRow;
    const bool shown = !changing && row >= 0 && row < visibleRows;
    // An empty rect takes no presses and draws nothing; no object changes its activation.
    const platform::Vec2 size = shown ? platform::Vec2(tileSize, tileSize) : platform::Vec2(0, 0);
    const platform::Vec2 at(left + (position % columns + 0.5f) * tileStep,
                            -(row + 0.5f) * tileStep);
    if (tile.rect->size() != size) tile.rect->setSize(size);
    if (tile.rect->anchoredPosition() != at) tile.rect->setAnchoredPosition(at);
  }
}

void LevelGrid::ShowStates() {
  // With 7 reached, positions 0 to 6 are finished, 7 is open and the rest are locked. Once it
  // equals the list length, every tile is finished.
  const int reached = levelManager->reachedLevel;
  const bool night = laidOutFor && laidOutFor->night;
  for (int position = 0; position < static_cast<int>(tiles.size()); ++position) {
    Tile& tile = tiles[static_cast<std::size_t>(position)];
    const bool finished = position < reached;
    const bool locked = position > reached;
    const auto& picture = finished ? finishedTexture : openTexture;
    if (tile.image->picture() != picture) tile.image->setPicture(picture);
    setColorIfChanged(*tile.image, tileColor);
    // Equal means out of date, since a button should be interactable exactly when its tile is not
    // locked.
    if (tile.button->interactable() == locked) tile.button->setInteractable(!locked);
    const platform::Color& number = finished ? finishedNumberColor
                                    : locked ? (night ? lockedNumberColorNight : lockedNumberColor)
                                             : (night ? numberColorNight : numberColor);
    setColorIfChanged(*tile.number, number);
    const float grow = position == levelManager->currentLevel ? kCurrentScale : 1.f;
    const platform::Vec3 scale(grow, grow, 1);
    if (tile.object->transform().localScale() != scale)
      tile.object->transform().setLocalScale(scale);
  }
}

void LevelGrid::ShowScrollBar(int rows) {
  if (!scrollBar || !scrollTrack) return;
  const float height = visibleRows * tileStep;
  const bool needed = rows > visibleRows;
  const float x = -kGutter / 2;
  const auto put = [](platform::UiImage& image, platform::Vec2 size, platform::Vec2 at) {
    auto* rect = image.gameObject().getComponent<platform::UiRect>();
    if (rect->size() != size) rect->setSize(size);
    if (rect->anchoredPosition() != at) rect->setAnchoredPosition(at);
  };
  put(*scrollTrack, needed ? platform::Vec2(kTrackWidth, height) : platform::Vec2(0, 0), {x, 0});
  // The thumb's top runs from the track's top to its bottom less the thumb.
  const float thumb = std::max(kMinThumb, height * visibleRows / rows);
  // At least 1, to avoid dividing by zero when all rows fit. At step 150 with 5 of 9 rows visible,
  // the height is 750 and the thumb 417, so first row 2 puts its top 333 * 2 / 4 = 167 down.
  const int lastFirst = std::max(1, rows - visibleRows);
  put(*scrollBar, needed ? platform::Vec2(kThumbWidth, thumb) : platform::Vec2(0, 0),
      {x, -(height - thumb) * static_cast<float>(firstRow) / static_cast<float>(lastFirst)});
}

}  // namespace game
