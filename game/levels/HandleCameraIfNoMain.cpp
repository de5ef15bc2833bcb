#include "game/levels/HandleCameraIfNoMain.hpp"

#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace game {

void HandleCameraIfNoMain::onCreate() {
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  if (levelManager) gameObject().setActive(false);
}

void HandleCameraIfNoMain::onFirstFrame() {
  if (levelManager) return;
  // Controller first, then the camera: the level manager's load prepares them the other way round.
  gameObject().getComponent<GameControler>()->Prepare();
  gameObject().getComponent<ArcBall>()->Prepare();
}

}  // namespace game
