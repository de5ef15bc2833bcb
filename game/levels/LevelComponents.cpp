/*
 * Ties the level components to the names that scene files use for them, and each designer-set
 * field to the member that receives it.
 */
#include "game/levels/LevelComponents.hpp"

#include "game/levels/Fader.hpp"
#include "game/levels/HandleCameraIfNoMain.hpp"
#include "game/levels/HideDeeperIngame.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelGrid.hpp"
#include "game/levels/LevelLabel.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/RestartButton.hpp"
#include "game/levels/iconSetting.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace game {

// The strings are what scene files refer to, separate from the C++ names: renaming a member needs
// only the pointer changed here, while changing a string also means changing the scene files that
// use it.
void RegisterLevelComponents(platform::ComponentRegistry& registry) {
  registry.add<LevelManager>("LevelManager").field("scenes", &LevelManager::scenes);
  // LevelCounter::onCreate binds the two arrows and takes the UiText from textObject. The level
  // manager and the fader are not fields, as it searches the loaded scenes for them.
  registry.add<LevelCounter>("LevelCounter")
      .field("buttonLeft", &LevelCounter::buttonLeft)
      .field("buttonRight", &LevelCounter::buttonRight)
      .field("textObject", &LevelCounter::textObject)
      .field("soundButton", &LevelCounter::soundButton);
  registry.add<iconSetting>("iconSetting")
      .field("levelManager", &iconSetting::levelManager)
      .field("levelCounter", &iconSetting::levelCounter)
      .field("noAds", &iconSetting::noAds)
      .field("ads", &iconSetting::ads);
  // Has no fields to set: LevelCounter finds it by type and fades the MeshRenderer on the same
  // object.
  registry.add<Fader>("Fader");
  registry.add<LevelContainer>("LevelContainer")
      .field("disableArcball", &LevelContainer::disableArcball)
      .field("orbitRadius", &LevelContainer::orbitRadius);
  registry.add<HandleCameraIfNoMain>("HandleCameraIfNoMain");
  registry.add<HideDeeperIngame>("HideDeeperIngame");
  registry.add<RestartButton>("RestartButton");
  registry.add<LevelLabel>("LevelLabel");
  // Only the two public references are offered to scenes; the rest of HintButton's state is
  // private.
  registry.add<HintButton>("HintButton")
      .field("hintText", &HintButton::hintText)
      .field("marker", &HintButton::marker);
  registry.add<LevelGrid>("LevelGrid")
      .field("openPicture", &LevelGrid::openPicture)
      .field("finishedPicture", &LevelGrid::finishedPicture)
      .field("tileColor", &LevelGrid::tileColor)
      .field("numberColor", &LevelGrid::numberColor)
      .field("finishedNumberColor", &LevelGrid::finishedNumberColor)
      .field("numberColorNight", &LevelGrid::numberColorNight)
      .field("lockedNumberColor", &LevelGrid::lockedNumberColor)
      .field("lockedNumberColorNight", &LevelGrid::lockedNumberColorNight)
      .field("tileSize", &LevelGrid::tileSize)
      .field("tileStep", &LevelGrid::tileStep);
}

}  // namespace game
