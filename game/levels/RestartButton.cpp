/*
 * A click runs Restart through the binding made at creation, and one test, TakesPresses, both dims
 * the button each frame and guards the restart.
 */
#include "game/levels/RestartButton.hpp"

#include "game/core/GameControler.hpp"
#include "game/core/Sounds.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace game {

void RestartButton::onCreate() {
  levelCounter = platform::refTo(engine().findFirst<LevelCounter>());
  gameControler = platform::refTo(GameControler::Get(engine()));
  click = ButtonBinding::Bind(gameObject(), [this] { Restart(); });
}

bool RestartButton::TakesPresses() const {
  // A missing counter or controller counts as a refusal, so Restart can use both without checking
  // them again.
  return levelCounter && gameControler && gameControler->TakesInput() && !levelCounter->IsChanging();
}

void RestartButton::onFrame() { ButtonBinding::ShowTakesPresses(gameObject(), TakesPresses()); }

void RestartButton::Restart() {
  // Tested again at the call, since the dimming dates from the last frame.
  if (!TakesPresses()) return;
  Sounds::Play(engine(), "level-swap-click");
  // As the last life's bounce does before its restart.
  gameControler->BlockInput(true);
  levelCounter->RestartLevel();
}

}  // namespace game
