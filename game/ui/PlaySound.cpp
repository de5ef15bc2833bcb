/*
 * Hands the group names to Sounds::Play one after another within a single frame.
 */
#include "game/ui/PlaySound.hpp"

#include "game/core/Sounds.hpp"

namespace game {

void PlaySound::onFirstFrame() {
  for (const std::string& group : soundName) Sounds::Play(engine(), group);
}

}  // namespace game
