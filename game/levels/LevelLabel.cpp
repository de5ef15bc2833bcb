/*
 * Copies two values into the UiText on the same object each frame: the position of the current
 * level, counted from one for the player, and the visibility left by the fader. The references are
 * looked up once at creation, and without the text or the level manager a frame does nothing.
 */
#include "game/levels/LevelLabel.hpp"

#include <string>

#include "game/levels/Fader.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/UiText.hpp"

namespace game {

void LevelLabel::onCreate() {
  text = platform::refTo(gameObject().getComponent<platform::UiText>());
  levelManager = platform::refTo(engine().findFirst<LevelManager>());
  if (Fader* marker = engine().findFirst<Fader>())
    fader = platform::refTo(marker->gameObject().getComponent<platform::MeshRenderer>());
}

void LevelLabel::onFrame() {
  if (!text || !levelManager) return;
  const std::string number = std::to_string(levelManager->currentLevel + 1);
  // Unchanged text and alpha let drawing skip the frame.
  if (text->text() != number) text->setText(number);
  // A fader alpha of 0.25 gives the number 0.75; with no fader found it stays opaque.
  const float alpha = fader ? 1 - fader->material()->alpha() : 1;
  if (text->alpha() != alpha) text->setAlpha(alpha);
}

}  // namespace game
