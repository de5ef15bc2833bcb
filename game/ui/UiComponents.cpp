/*
 * Ties the names used in scene files to C++ types and members, so that a scene can create UI
 * components and fill their fields without code for each one. An add call pairs a type with a
 * string, and the field calls chained to it pair further strings with pointers to members. Nothing
 * is created here; the function only fills the registry it is given.
 */
#include "game/ui/UiComponents.hpp"

#include "game/ui/ColorBlindPalette.hpp"
#include "game/ui/ColorBlindSwitch.hpp"
#include "game/ui/Fullscreen.hpp"
#include "game/ui/GoToWishlist.hpp"
#include "game/ui/Info.hpp"
#include "game/ui/LetterClick.hpp"
#include "game/ui/LogoAnim.hpp"
#include "game/ui/MoreGames.hpp"
#include "game/ui/MusicPlayer.hpp"
#include "game/ui/NightModeManager.hpp"
#include "game/ui/PlaySound.hpp"
#include "game/ui/Pulse.hpp"
#include "game/ui/Quit.hpp"
#include "game/ui/Rate.hpp"
#include "game/ui/ScreenLayout.hpp"
#include "game/ui/UIManager.hpp"
#include "game/ui/UiInk.hpp"
#include "game/ui/Vibration.hpp"
#include "game/ui/ads.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace game {

// The strings are the contract with the scene files. A C++ member can be renamed freely while its
// string stays, but a changed string no longer matches the scenes that use the old one.
void RegisterUiComponents(platform::ComponentRegistry& registry) {
  registry.add<UIManager>("UIManager")
      .field("button_Menu", &UIManager::button_Menu)
      .field("button_Left", &UIManager::button_Left)
      .field("button_Right", &UIManager::button_Right)
      .field("sound", &UIManager::sound)
      .field("nightMode", &UIManager::nightMode)
      .field("fullScreen", &UIManager::fullScreen)
      .field("quitbutton", &UIManager::quitbutton)
      .field("more", &UIManager::more)
      .field("rate", &UIManager::rate)
      .field("kfxxbutton", &UIManager::kfxxbutton)
      .field("yszcbutton", &UIManager::yszcbutton)
      .field("levelGrid", &UIManager::levelGrid)
      .field("vibration", &UIManager::vibration)
      .field("colorBlind", &UIManager::colorBlind)
      .field("page", &UIManager::page)
      .field("playButtons", &UIManager::playButtons);
  // Field names belong to the add call they are chained to, so "nightMode" can serve both here and
  // in UIManager.
  registry.add<NightModeManager>("NightModeManager")
      .field("normalMode", &NightModeManager::normalMode)
      .field("nightMode", &NightModeManager::nightMode)
      .field("piecesByDay", &NightModeManager::piecesByDay)
      .field("piecesByNight", &NightModeManager::piecesByNight);
  registry.add<ColorBlindPalette>("ColorBlindPalette")
      .field("element", &ColorBlindPalette::element)
      .field("shadeStrength", &ColorBlindPalette::shadeStrength)
      .field("from", &ColorBlindPalette::from)
      .field("to", &ColorBlindPalette::to);
  // It has no fields for a scene to set, but needs its entry so that a scene can name it.
  registry.add<ColorBlindSwitch>("ColorBlindSwitch");
  registry.add<MusicPlayer>("MusicPlayer").field("songs", &MusicPlayer::songs);
  registry.add<PlaySound>("PlaySound").field("soundName", &PlaySound::soundName);
  // "type" names the component itself in a scene file.
  registry.add<LetterClick>("LetterClick").field("letterType", &LetterClick::type);
  registry.add<Pulse>("Pulse");
  // The member initialisers give black by day and white by night.
  registry.add<UiInk>("UiInk").field("day", &UiInk::day).field("night", &UiInk::night);
  registry.add<ScreenLayout>("ScreenLayout")
      .field("menuButton", &ScreenLayout::menuButton)
      .field("hintButton", &ScreenLayout::hintButton)
      .field("restartButton", &ScreenLayout::restartButton)
      .field("levelLabel", &ScreenLayout::levelLabel)
      .field("lives", &ScreenLayout::lives)
      .field("hintMessage", &ScreenLayout::hintMessage)
      .field("page", &ScreenLayout::page)
      .field("levelGrid", &ScreenLayout::levelGrid)
      .field("left", &ScreenLayout::left)
      .field("right", &ScreenLayout::right)
      .field("icons", &ScreenLayout::icons);
  registry.add<LogoAnim>("LogoAnim");
  // The link ids and pages come from the links file, not from scenes.
  registry.add<Rate>("Rate");
  registry.add<MoreGames>("MoreGames");
  registry.add<Info>("Info");
  registry.add<GoToWishlist>("GoToWishlist");
  registry.add<Quit>("Quit");
  registry.add<Fullscreen>("Fullscreen");
  registry.add<Vibration>("Vibration");
  // A scene's bannertimer sets only the wait before the first banner: with 10 it is requested
  // after about ten seconds, and later ones follow at the interval in ads::onFrame.
  registry.add<ads>("ads")
      .field("kfxxbtn", &ads::kfxxbtn)
      .field("yszcbtn", &ads::yszcbtn)
      .field("bannertimer", &ads::bannertimer);
}

}  // namespace game
