#include "content/mainscene/MainSceneBuilder.hpp"

#include "content/mainscene/IconPictures.hpp"
#include "content/mainscene/MainScenePalette.hpp"
#include "content/prefabs/ColorBlindColors.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/LifesUI.hpp"
#include "game/levels/Fader.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/LevelGrid.hpp"
#include "game/levels/LevelLabel.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/RestartButton.hpp"
#include "game/levels/iconSetting.hpp"
#include "game/ui/ColorBlindPalette.hpp"
#include "game/ui/ColorBlindSwitch.hpp"
#include "game/ui/Fullscreen.hpp"
#include "game/ui/MoreGames.hpp"
#include "game/ui/MusicPlayer.hpp"
#include "game/ui/NightModeManager.hpp"
#include "game/ui/Quit.hpp"
#include "game/ui/Rate.hpp"
#include "game/ui/UIManager.hpp"
#include "game/ui/Vibration.hpp"
#include "game/ui/ads.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Materials.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace content {

namespace {
using platform::GameObject;
using platform::Ref;
using platform::Vec2;
using platform::Vec3;

// A fade material of its own, in the normal mode's background colour (MainScenePalette::kDay).
constexpr const char* kFaderMaterial = "Materials/MainFader";
// Reference units of the UI (a phone held upright); a half-way match keeps landscape windows
// from shrinking the buttons to nothing.
constexpr Vec2 kReference{1080, 1920};
// Four rows of menu buttons fit above the level grid in a landscape window.
constexpr float kButtonSize = 124;
constexpr float kMenuStep = 136;
constexpr float kMenuMargin = 100;
constexpr float kArrowSize = 120;
constexpr float kArrowScale = 1.5f;
// The arrows stand in the bottom corners, clear of a framed sculpture at 16:9 and 9:16.
constexpr Vec2 kArrowPosition{170, 190};
// The lives row scales its icons to 1.8 at rest (2.2 when a life pops).
constexpr float kLifeSize = 44;
constexpr float kLifeSpacing = 100;
// The play buttons (hint, restart) in the top right row, left of the level's number, clear of
// the sculpture and of the open menu.
constexpr float kPlayButtonSize = 120;
constexpr Vec2 kRestartPosition{-370, -100}, kHintPosition{-500, -100};
// The hearts lie under the level's number.
constexpr float kLifeRowDrop = 220;
// Just past the camera's near plane, in front of any level.
constexpr float kFaderDistance = 0.5f;

Ref<GameObject> ref(GameObject& object) { return platform::refTo(&object); }

GameObject& uiObject(platform::Scene& scene, const char* name, GameObject& parent, Vec2 anchor, Vec2 position,
                     Vec2 size) {
  GameObject& object = scene.createObject(name, &parent);
  object.setLayer(platform::kUiLayer);
  auto& rect = object.addComponent<platform::UiRect>();
  rect.setAnchors(anchor, anchor);
  rect.setAnchoredPosition(position);
  rect.setSize(size);
  return object;
}

// A round teal button with its icon drawn dark on it; starts hidden unless `shown`.
GameObject& button(platform::Scene& scene, const char* name, GameObject& canvas, const std::string& picture,
                   Vec2 anchor, Vec2 position, float size, bool shown) {
  GameObject& object = uiObject(scene, name, canvas, anchor, position, {size, size});
  auto& image = object.addComponent<platform::UiImage>();
  image.setPicturePath(IconPictures::path(picture));
  image.setColor(MainScenePalette::kButton);
  object.addComponent<platform::UiButton>().setTints({1, 1, 1, 1}, MainScenePalette::kButtonPressed,
                                                      MainScenePalette::kButtonOff);
  object.setActive(shown);
  return object;
}

GameObject& buildCamera(platform::Scene& scene) {
  GameObject& cameraObject = scene.createObject("Main Camera");
  auto& camera = cameraObject.addComponent<platform::Camera>();
  camera.isMain = true;
  camera.fitWidthWhenTall = true;
  camera.backgroundColor = MainScenePalette::kDay;
  auto& controler = cameraObject.addComponent<game::GameControler>();
  controler.basic = MainScenePalette::kElement;
  controler.red = MainScenePalette::kHit;
  cameraObject.addComponent<game::ArcBall>();
  auto& nightMode = cameraObject.addComponent<game::NightModeManager>();
  nightMode.normalMode = MainScenePalette::kDay;
  nightMode.nightMode = MainScenePalette::kNight;
  nightMode.piecesByDay = MainScenePalette::kPiecesByDay;
  nightMode.piecesByNight = MainScenePalette::kPiecesByNight;
  auto& colorBlind = cameraObject.addComponent<game::ColorBlindPalette>();
  colorBlind.element = ColorBlindColors::kElement;
  colorBlind.shadeStrength = ColorBlindColors::kShadeStrength;
  colorBlind.from.assign(ColorBlindColors::kUsual.begin(), ColorBlindColors::kUsual.end());
  colorBlind.to.assign(ColorBlindColors::kSwapped.begin(), ColorBlindColors::kSwapped.end());

  // Covers the whole view just past the near plane, in the background colour.
  GameObject& fader = scene.createObject("Fader", &cameraObject);
  fader.transform().setLocalPosition({0, 0, kFaderDistance});
  fader.transform().setLocalScale({8, 8, 1});
  auto& renderer = fader.addComponent<platform::MeshRenderer>();
  renderer.setSharedMesh(platform::Mesh::quad());
  renderer.setSharedMaterial(platform::Materials::of(scene.engine()).load(kFaderMaterial));
  fader.addComponent<game::Fader>();

  return cameraObject;
}

// Top right, under the level's number and clear of the sculpture; as many hearts show as the
// level has lives.
void buildLives(platform::Scene& scene, GameObject& canvas) {
  GameObject& row = uiObject(scene, "Lifes", canvas, {1, 1}, {-kMenuMargin - kLifeSpacing, -kLifeRowDrop},
                             {3 * kLifeSpacing, kLifeSpacing});
  auto& lifes = row.addComponent<game::LifesUI>();
  // Early levels have one life: the first heart sits in the middle, the others either side.
  for (const float slot : {0.f, -1.f, 1.f}) {
    GameObject& icon = uiObject(scene, "Life", row, {0.5f, 0.5f}, {slot * kLifeSpacing, 0}, {kLifeSize, kLifeSize});
    auto& image = icon.addComponent<platform::UiImage>();
    image.setPicturePath(IconPictures::path("life"));
    // Unseen until a level is prepared and the row fades its lives in.
    platform::Color color = platform::Color::from(MainScenePalette::kElement);
    color.a = 0;
    image.setColor(color);
    image.setRaycastTarget(false);
    lifes.lifes.push_back(ref(icon));
  }
}

// Restarts the level without losing a life.
void buildRestart(platform::Scene& scene, GameObject& canvas) {
  button(scene, "Restart", canvas, "restart", {1, 1}, kRestartPosition, kPlayButtonSize, true)
      .addComponent<game::RestartButton>();
}

// The next move that costs no life. Its short texts show at the top, level with the menu button.
void buildHint(platform::Scene& scene, GameObject& canvas) {
  GameObject& line = uiObject(scene, "Hint Text", canvas, {0.5f, 1}, {0, -kMenuMargin}, {700, 90});
  auto& text = line.addComponent<platform::UiText>();
  text.setFontSize(40);
  text.setColor(MainScenePalette::kButton);
  text.setRaycastTarget(false);
  button(scene, "Hint", canvas, "hint", {1, 1}, kHintPosition, kPlayButtonSize, true)
      .addComponent<game::HintButton>()
      .hintText = ref(line);
}

// Top right, level with the menu button: the number of the level being played.
void buildLevelLabel(platform::Scene& scene, GameObject& canvas) {
  GameObject& label = uiObject(scene, "Level Label", canvas, {1, 1}, {-kMenuMargin - 80, -kMenuMargin}, {240, 120});
  auto& text = label.addComponent<platform::UiText>();
  text.setFontSize(64);
  text.setAlignment(platform::TextAlignment::kRight);
  text.setColor(MainScenePalette::kButton);
  text.setRaycastTarget(false);
  label.addComponent<game::LevelLabel>();
}

// The open menu's level tiles, between its rows of buttons and the arrows; rows that do not fit
// scroll.
GameObject& buildLevelGrid(platform::Scene& scene, GameObject& canvas) {
  constexpr float kTop = 590, kBottom = 320, kSide = 80;
  GameObject& grid = uiObject(scene, "Level Grid", canvas, {0, 0}, {0, (kBottom - kTop) / 2},
                              {-2 * kSide, -(kTop + kBottom)});
  grid.getComponent<platform::UiRect>()->setAnchors({0, 0}, {1, 1});
  auto& tiles = grid.addComponent<game::LevelGrid>();
  tiles.openPicture = IconPictures::path("tile-open");
  tiles.finishedPicture = IconPictures::path("tile-done");
  tiles.tileColor = MainScenePalette::kButton;
  tiles.numberColor = MainScenePalette::kButton;
  tiles.finishedNumberColor = MainScenePalette::kDay;
  grid.setActive(false);
  return grid;
}

struct Menu {
  GameObject* levelGrid;
  GameObject* menuButton;
  GameObject* left;
  GameObject* right;
  GameObject* sound;
  GameObject* nightMode;
  GameObject* privacy;
  GameObject* service;
  GameObject* more;
  GameObject* rate;
  GameObject* fullScreen;
  GameObject* quit;
  GameObject* vibration;
  GameObject* colorBlind;
};

// The menu button top left; the open menu in rows of three from there, clear of a framed
// sculpture at 16:9 and 9:16; the arrows in the bottom corners.
Menu buildMenu(platform::Scene& scene, GameObject& canvas) {
  const Vec2 topLeft{0, 1};
  const auto slot = [](int column, int row) {
    return Vec2(kMenuMargin + column * kMenuStep, -kMenuMargin - row * kMenuStep);
  };
  Menu menu{};
  menu.levelGrid = &buildLevelGrid(scene, canvas);
  menu.menuButton = &button(scene, "Menu", canvas, "menu", topLeft, slot(0, 0), kButtonSize, true);
  menu.sound = &button(scene, "Sound", canvas, "sound", topLeft, slot(0, 0), kButtonSize, false);
  menu.nightMode = &button(scene, "Night Mode", canvas, "night", topLeft, slot(1, 0), kButtonSize, false);
  menu.fullScreen = &button(scene, "Full Screen", canvas, "fullscreen", topLeft, slot(2, 0), kButtonSize, false);
  menu.quit = &button(scene, "Quit", canvas, "quit", topLeft, slot(1, 2), kButtonSize, false);
  menu.vibration = &button(scene, "Vibration", canvas, "vibration", topLeft, slot(2, 2), kButtonSize, false);
  menu.privacy = &button(scene, "Privacy Policy", canvas, "privacy", topLeft, slot(0, 1), kButtonSize, false);
  menu.service = &button(scene, "Customer Service", canvas, "service", topLeft, slot(1, 1), kButtonSize, false);
  menu.more = &button(scene, "More Games", canvas, "more", topLeft, slot(2, 1), kButtonSize, false);
  menu.rate = &button(scene, "Rate", canvas, "rate", topLeft, slot(0, 2), kButtonSize, false);
  menu.fullScreen->addComponent<game::Fullscreen>();
  menu.quit->addComponent<game::Quit>();
  menu.more->addComponent<game::MoreGames>();
  menu.rate->addComponent<game::Rate>();
  menu.vibration->addComponent<game::Vibration>();
  menu.colorBlind = &button(scene, "Color Blind", canvas, "colorblind", topLeft, slot(0, 3), kButtonSize, false);
  menu.colorBlind->addComponent<game::ColorBlindSwitch>();

  menu.left = &button(scene, "Left", canvas, "arrow", {0, 0}, kArrowPosition, kArrowSize, false);
  menu.left->transform().setLocalScale({kArrowScale, kArrowScale, 1});
  // The icon setting mirrors the right arrow's picture, or swaps it for the advert sign.
  menu.right = &button(scene, "Right", canvas, "arrow", {1, 0}, {-kArrowPosition.x, kArrowPosition.y}, kArrowSize,
                       false);
  return menu;
}

}  // namespace

void buildMainScene(platform::Scene& scene, const MainSceneOptions& options) {
  scene.createObject("AudioManager").addComponent<platform::AudioManagerObject>();
  scene.createObject("Music").addComponent<game::MusicPlayer>().songs = options.songs;
  buildCamera(scene);
  auto& levelManager = scene.createObject("LevelManager").addComponent<game::LevelManager>();
  levelManager.scenes = options.levels;

  GameObject& canvas = scene.createObject("Canvas");
  canvas.setLayer(platform::kUiLayer);
  auto& canvasScale = canvas.addComponent<platform::Canvas>();
  canvasScale.setReferenceResolution(kReference);
  canvasScale.setMatchWidthOrHeight(0.5f);

  GameObject& number = uiObject(scene, "Level Number", canvas, {0.5f, 0.5f}, {0, 0}, {800, 400});
  auto& text = number.addComponent<platform::UiText>();
  text.setFontSize(300);
  text.setColor(MainScenePalette::kButton);
  // Shown only during transitions; it must never take a press meant for the menu.
  text.setRaycastTarget(false);

  buildLives(scene, canvas);
  buildRestart(scene, canvas);
  buildHint(scene, canvas);
  buildLevelLabel(scene, canvas);
  const Menu menu = buildMenu(scene, canvas);

  GameObject& counterObject = scene.createObject("LevelCounter");
  auto& counter = counterObject.addComponent<game::LevelCounter>();
  counter.buttonLeft = ref(*menu.left);
  counter.buttonRight = ref(*menu.right);
  counter.textObject = ref(number);
  counter.soundButton = ref(*menu.sound);
  auto& icon = menu.right->addComponent<game::iconSetting>();
  icon.levelManager = platform::refTo(&levelManager);
  icon.levelCounter = platform::refTo(&counter);
  icon.noAds = IconPictures::path("arrow");
  icon.ads = IconPictures::path("advert");
  icon.skip = IconPictures::path("skip");

  auto& ui = scene.createObject("UIManager").addComponent<game::UIManager>();
  ui.button_Menu = ref(*menu.menuButton);
  ui.button_Left = ref(*menu.left);
  ui.button_Right = ref(*menu.right);
  ui.sound = ref(*menu.sound);
  ui.nightMode = ref(*menu.nightMode);
  ui.fullScreen = ref(*menu.fullScreen);
  ui.quitbutton = ref(*menu.quit);
  ui.more = ref(*menu.more);
  ui.rate = ref(*menu.rate);
  ui.kfxxbutton = ref(*menu.service);
  ui.yszcbutton = ref(*menu.privacy);
  ui.levelGrid = ref(*menu.levelGrid);
  ui.vibration = ref(*menu.vibration);
  ui.colorBlind = ref(*menu.colorBlind);

  auto& publisher = scene.createObject("Publisher").addComponent<game::ads>();
  publisher.kfxxbtn = ref(*menu.service);
  publisher.yszcbtn = ref(*menu.privacy);
  publisher.bannertimer = 0;
}

}  // namespace content
