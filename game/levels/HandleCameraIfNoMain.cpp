#include "game/levels/HandleCameraIfNoMain.hpp"

#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/RequiredParts.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace game {

void HandleCameraIfNoMain::onCreate() {
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  if (levelManager) {
    gameObject().setActive(false);
    return;
  }
  // Alone, this camera object must prepare its own controller and orbit camera.
  RequiredParts(*this, "HandleCameraIfNoMain")
      .Need(gameObject().getComponent<GameControler>(), "a GameControler on its object")
      .Need(gameObject().getComponent<ArcBall>(), "an ArcBall on its object")
      .AllPresent();
}

void HandleCameraIfNoMain::onFirstFrame() {
  if (levelManager) return;
  // Controller first, then the camera: the level manager's load prepares them the other way round.
  gameObject().getComponent<GameControler>()->Prepare();
  gameObject().getComponent<ArcBall>()->Prepare();
}

}  // namespace game
