#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"

namespace platform {
class Texture;
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace platform

namespace game {

class LevelCounter;
class LevelManager;
class NightModeManager;
class UIManager;

// The menu's grid of levels, a tile each with its number, laid out in the object's UiRect. An
// unlocked tile loads its level through the level manager (the arrows' transition) and closes
// the menu; locked tiles are dim and refuse presses; finished ones are filled and ticked. Rows
// that do not fit scroll by dragging, whole rows at a time; a track at the side with a thumb on
// it shows where and how much. While a level changes (an arrow step from the open menu) the
// tiles make way for the level number. An unseen backdrop takes the grid's presses, so that a
// drag anywhere on it scrolls and keeps the menu open. Numbers keep 4.5:1 on the menu's page by
// day and by night.
class LevelGrid : public platform::Component {
 public:
  // Set on the object in the scene: tile pictures (under the asset root), colours and sizes in
  // reference units.
  std::string openPicture;
  std::string finishedPicture;
  platform::Color tileColor{0.16f, 0.62f, 0.64f, 1};
  // The number on an outlined tile (by day, by night), on a locked one, and on a filled one.
  platform::Color numberColor{0.16f, 0.62f, 0.64f, 1};
  platform::Color numberColorNight{0.55f, 0.88f, 0.88f, 1};
  platform::Color lockedNumberColor{0.30f, 0.34f, 0.34f, 1};
  platform::Color lockedNumberColorNight{0.55f, 0.62f, 0.66f, 1};
  platform::Color finishedNumberColor{1, 1, 1, 1};
  float tileSize = 130;
  float tileStep = 150;

  // Tiles of `size` reference units (the screen layout keeps them at least 48 dp).
  void SetTileSize(float size);

  // The first row shown, and how many rows fit.
  int FirstRow() const { return firstRow; }
  int VisibleRows() const { return visibleRows; }

  void onCreate() override;
  void onFrame() override;

 private:
  struct Tile {
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::UiRect> rect;
    platform::Ref<platform::UiImage> image;
    platform::Ref<platform::UiButton> button;
    platform::Ref<platform::UiText> number;
    platform::Connection click;
  };
  void BuildTile(int position);
  void Pick(int position);
  void Scroll();
  void Layout();
  void ShowStates();
  void ShowScrollBar(int rows);
  void BuildBackdrop();
  void BuildScrollBar();
  void ScrollToCurrentLevel(int rows);

  platform::Ref<LevelManager> levelManager;
  platform::Ref<LevelCounter> levelCounter;
  platform::Ref<NightModeManager> nightMode;
  platform::Ref<UIManager> uiManager;
  platform::Ref<platform::UiRect> window;
  platform::Ref<platform::UiImage> scrollBar;
  platform::Ref<platform::UiImage> scrollTrack;
  std::vector<Tile> tiles;
  std::shared_ptr<platform::Texture> openTexture;
  std::shared_ptr<platform::Texture> finishedTexture;
  int columns = 1;
  int visibleRows = 1;
  int firstRow = 0;
  // The frame this grid last ran: a gap means the menu was closed in between.
  std::uint64_t lastFrame = 0;
  // Set on reopening; the grid scrolls to the played level once it is laid out.
  bool reopened = true;
  bool dragging = false;
  float dragStartY = 0;
  int dragStartRow = 0;
  // What the tiles were last laid out and styled for.
  struct Shown {
    float width, height, scale;
    int firstRow, reached, current;
    bool changing, night;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> laidOutFor;
};

}  // namespace game
