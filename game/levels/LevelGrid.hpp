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
class UIManager;

// The menu's grid of levels, a tile each with its number, laid out in the object's UiRect. An
// unlocked tile loads its level through the level manager (the arrows' transition) and closes
// the menu; locked tiles are dim and refuse presses; finished ones are filled and ticked. Rows
// that do not fit scroll by dragging, whole rows at a time; a bar at the side shows where. While
// a level changes (an arrow step from the open menu) the tiles make way for the level number.
// A backdrop in the background's colour keeps the sculpture from showing through, and takes
// the grid's presses, so that a drag anywhere on it scrolls and keeps the menu open.
class LevelGrid : public platform::Component {
 public:
  // Set on the object in the scene: tile pictures (under the asset root), colours and sizes in
  // reference units.
  std::string openPicture;
  std::string finishedPicture;
  platform::Color tileColor{0.16f, 0.62f, 0.64f, 1};
  // The number on an outlined tile, and on a filled one.
  platform::Color numberColor{0.16f, 0.62f, 0.64f, 1};
  platform::Color finishedNumberColor{1, 1, 1, 1};
  float tileSize = 130;
  float tileStep = 150;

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
  platform::Ref<UIManager> uiManager;
  platform::Ref<platform::UiRect> window;
  platform::Ref<platform::UiImage> scrollBar;
  platform::Ref<platform::UiImage> backdrop;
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
    bool changing;
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> laidOutFor;
};

}  // namespace game
