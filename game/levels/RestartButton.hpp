#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"

namespace game {

class GameControler;
class LevelCounter;

// The button beside the lives row: the restart that follows the last life, with its fade and
// timings, but taking no life. Refused, and dimmed meanwhile, while a level changes or the puzzle
// takes no input.
class RestartButton : public platform::Component {
 public:
  void Restart();

  void onCreate() override;
  void onFrame() override;

 private:
  bool TakesPresses() const;
  platform::Ref<LevelCounter> levelCounter;
  platform::Ref<GameControler> gameControler;
  platform::Connection click;
};

}  // namespace game
