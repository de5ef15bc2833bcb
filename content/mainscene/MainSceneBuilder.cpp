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
#include "game/ui/ScreenLayout.hpp"
#include "game/ui/UIManager.hpp"
#include "game/ui/UiInk.hpp"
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
// Sizes in reference units; where things go is the screen layout's (game::ScreenLayout).
constexpr float kButtonSize = 124;
constexpr float kArrowSize = 120;
constexpr float kArrowScale = 1.5f;
// The lives row scales its icons to 1.8 at rest (2.2 when a life pops).
constexpr float kLifeSize = 44;
constexpr float kLifeSpacing = 100;
constexpr float kPlayButtonSize = 120;
constexpr float kLabelFont = 28;
constexpr float kMarkerSize = 190;
// Just past the camera's near plane, in front of any level.
constexpr float kFaderDistance = 0.5f;

Ref<GameObject> ref(GameObject& object) { return platform::refTo(&object); }

// Texts and backings keep their contrast by day and by night.
void ink(GameObject& object, const platform::Color& day, const platform::Color& night) {
  auto& colors = object.addComponent<game::UiInk>();
  colors.day = day;
  colors.night = night;
}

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

// A menu icon with its name under it.
GameObject& labelled(platform::Scene& scene, const char* name, GameObject& canvas, const std::string& picture,
                     const char* label) {
  GameObject& object = button(scene, name, canvas, picture, {0, 0}, {0, 0}, kButtonSize, false);
  GameObject& line = uiObject(scene, "Label", object, {0.5f, 0}, {0, -8}, {200, 44});
  line.getComponent<platform::UiRect>()->setPivot({0.5f, 1});
  auto& text = line.addComponent<platform::UiText>();
  text.setText(label);
  text.setFontSize(kLabelFont);
  // A press on the name is a press on its icon.
  ink(line, MainScenePalette::kInk, MainScenePalette::kInkNight);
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
GameObject& buildLives(platform::Scene& scene, GameObject& canvas) {
  GameObject& row = uiObject(scene, "Lifes", canvas, {1, 1}, {0, 0}, {3 * kLifeSpacing, kLifeSpacing});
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
  return row;
}

// Restarts the level without losing a life.
GameObject& buildRestart(platform::Scene& scene, GameObject& canvas) {
  GameObject& restart = button(scene, "Restart", canvas, "restart", {1, 1}, {0, 0}, kPlayButtonSize, true);
  restart.addComponent<game::RestartButton>();
  return restart;
}

struct Hint {
  GameObject* button;
  GameObject* message;
};

// The next move that costs no life: its message on a backing of its own, and the ring that
// marks a button to tap.
Hint buildHint(platform::Scene& scene, GameObject& canvas) {
  GameObject& message = uiObject(scene, "Hint Message", canvas, {0.5f, 1}, {0, 0}, {820, 84});
  message.addComponent<platform::UiImage>().setRaycastTarget(false);
  ink(message, MainScenePalette::kCard, MainScenePalette::kCardNight);
  GameObject& line = uiObject(scene, "Text", message, {0, 0}, {0, 0}, {-24, 0});
  line.getComponent<platform::UiRect>()->setAnchors({0, 0}, {1, 1});
  auto& text = line.addComponent<platform::UiText>();
  text.setFontSize(40);
  text.setRaycastTarget(false);
  ink(line, MainScenePalette::kInk, MainScenePalette::kInkNight);
  GameObject& marker = uiObject(scene, "Hint Marker", canvas, {0, 0}, {0, 0}, {kMarkerSize, kMarkerSize});
  auto& ring = marker.addComponent<platform::UiImage>();
  ring.setPicturePath(IconPictures::path("ring"));
  ring.setColor(MainScenePalette::kHint);
  ring.setRaycastTarget(false);
  // Both show only while a hint does.
  marker.setActive(false);
  message.setActive(false);
  GameObject& hint = button(scene, "Hint", canvas, "hint", {1, 1}, {0, 0}, kPlayButtonSize, true);
  auto& asker = hint.addComponent<game::HintButton>();
  asker.hintText = ref(message);
  asker.marker = ref(marker);
  return {&hint, &message};
}

// Top right, level with the menu button: the number of the level being played.
GameObject& buildLevelLabel(platform::Scene& scene, GameObject& canvas) {
  GameObject& label = uiObject(scene, "Level Label", canvas, {1, 1}, {0, 0}, {200, 124});
  auto& text = label.addComponent<platform::UiText>();
  text.setFontSize(64);
  text.setAlignment(platform::TextAlignment::kRight);
  text.setRaycastTarget(false);
  ink(label, MainScenePalette::kInk, MainScenePalette::kInkNight);
  label.addComponent<game::LevelLabel>();
  return label;
}

// The open menu's level tiles, between its icons and the arrows; rows that do not fit scroll.
GameObject& buildLevelGrid(platform::Scene& scene, GameObject& canvas) {
  GameObject& grid = uiObject(scene, "Level Grid", canvas, {0, 0}, {0, 0}, {800, 800});
  auto& tiles = grid.addComponent<game::LevelGrid>();
  tiles.openPicture = IconPictures::path("tile-open");
  tiles.finishedPicture = IconPictures::path("tile-done");
  tiles.tileColor = MainScenePalette::kButton;
  tiles.numberColor = MainScenePalette::kInk;
  tiles.numberColorNight = MainScenePalette::kInkNight;
  tiles.lockedNumberColor = MainScenePalette::kLockedInk;
  tiles.lockedNumberColorNight = MainScenePalette::kLockedInkNight;
  tiles.finishedNumberColor = MainScenePalette::kInkOnButton;
  grid.setActive(false);
  return grid;
}

struct Menu {
  GameObject* page;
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
  // In reading order, for the screen layout.
  std::vector<GameObject*> icons;
};

// The open menu is a page of its own: an opaque panel over the game, its labelled icons, the
// level grid and the arrows. The panel keeps presses from the sculpture under it, but it is not
// on the UI layer: a press on it is a press outside the menu's controls and closes the menu.
Menu buildMenu(platform::Scene& scene, GameObject& canvas) {
  Menu menu{};
  menu.menuButton = &button(scene, "Menu", canvas, "menu", {0, 0}, {0, 0}, kButtonSize, true);
  GameObject& page = scene.createObject("Menu Page", &canvas);
  auto& pageRect = page.addComponent<platform::UiRect>();
  pageRect.setAnchors({0, 0}, {1, 1});
  pageRect.setSize({0, 0});
  page.addComponent<platform::UiImage>();
  ink(page, MainScenePalette::kDay, MainScenePalette::kNight);
  page.setActive(false);
  menu.page = &page;
  menu.levelGrid = &buildLevelGrid(scene, canvas);
  menu.sound = &labelled(scene, "Sound", canvas, "sound", "Sound");
  menu.nightMode = &labelled(scene, "Night Mode", canvas, "night", "Night");
  menu.vibration = &labelled(scene, "Vibration", canvas, "vibration", "Vibrate");
  menu.colorBlind = &labelled(scene, "Color Blind", canvas, "colorblind", "Colour-blind");
  menu.fullScreen = &labelled(scene, "Full Screen", canvas, "fullscreen", "Full screen");
  menu.privacy = &labelled(scene, "Privacy Policy", canvas, "privacy", "Privacy");
  menu.service = &labelled(scene, "Customer Service", canvas, "service", "Help");
  menu.more = &labelled(scene, "More Games", canvas, "more", "More games");
  menu.rate = &labelled(scene, "Rate", canvas, "rate", "Rate");
  menu.quit = &labelled(scene, "Quit", canvas, "quit", "Quit");
  menu.fullScreen->addComponent<game::Fullscreen>();
  menu.quit->addComponent<game::Quit>();
  menu.more->addComponent<game::MoreGames>();
  menu.rate->addComponent<game::Rate>();
  menu.vibration->addComponent<game::Vibration>();
  menu.colorBlind->addComponent<game::ColorBlindSwitch>();
  menu.icons = {menu.sound,   menu.nightMode, menu.vibration, menu.colorBlind, menu.fullScreen,
                menu.privacy, menu.service,   menu.more,      menu.rate,       menu.quit};

  menu.left = &button(scene, "Left", canvas, "arrow", {0, 0}, {0, 0}, kArrowSize, false);
  menu.left->transform().setLocalScale({kArrowScale, kArrowScale, 1});
  // The icon setting mirrors the right arrow's picture, or swaps it for the advert sign.
  menu.right = &button(scene, "Right", canvas, "arrow", {0, 0}, {0, 0}, kArrowSize, false);
  menu.right->transform().setLocalScale({kArrowScale, kArrowScale, 1});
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

  GameObject& lives = buildLives(scene, canvas);
  GameObject& restart = buildRestart(scene, canvas);
  const Hint hint = buildHint(scene, canvas);
  GameObject& label = buildLevelLabel(scene, canvas);
  const Menu menu = buildMenu(scene, canvas);

  // Over the open menu's page too: an arrow step shows it there.
  GameObject& number = uiObject(scene, "Level Number", canvas, {0.5f, 0.5f}, {0, 0}, {800, 400});
  auto& text = number.addComponent<platform::UiText>();
  text.setFontSize(300);
  ink(number, MainScenePalette::kInk, MainScenePalette::kInkNight);
  // Shown only during transitions; it must never take a press meant for the menu.
  text.setRaycastTarget(false);

  auto& layout = canvas.addComponent<game::ScreenLayout>();
  layout.menuButton = ref(*menu.menuButton);
  layout.hintButton = ref(*hint.button);
  layout.restartButton = ref(restart);
  layout.levelLabel = ref(label);
  layout.lives = ref(lives);
  layout.hintMessage = ref(*hint.message);
  layout.page = ref(*menu.page);
  layout.levelGrid = ref(*menu.levelGrid);
  layout.left = ref(*menu.left);
  layout.right = ref(*menu.right);
  for (GameObject* icon : menu.icons) layout.icons.push_back(ref(*icon));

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
  ui.page = ref(*menu.page);
  ui.playButtons = {ref(*hint.button), ref(restart)};

  auto& publisher = scene.createObject("Publisher").addComponent<game::ads>();
  publisher.kfxxbtn = ref(*menu.service);
  publisher.yszcbtn = ref(*menu.privacy);
  publisher.bannertimer = 0;
}

}  // namespace content
