#pragma once
#include <string>

#include "game/levels/HintSolver.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {
class UiText;
}

namespace game {

class GameControler;
class LevelContainer;
class LevelCounter;
class LevelManager;

// The button left of the lives row: asks the hint solver, from the level as it is now, for the
// next move that costs no life, and shows it: the button to tap pulses, a needed turn of the
// view is a short text with the way to drag, and a short text says when no such way is left.
// A hint asked for while pieces move waits for them to come to rest. Solving runs on the engine's
// Worker; the answer arrives on the main thread and is dropped if the level has changed meanwhile. On phones a rewarded advert comes first; on the desktop it is
// free. Refused, silently, while a level changes, the puzzle takes no input or a hint is on its
// way.
class HintButton : public platform::Component {
 public:
  // Set on the object in the scene: where the short texts show (a UiText).
  platform::Ref<platform::GameObject> hintText;

  void Ask();
  // A line of the game's own (a level that did not load) in the hint's place, shown until a
  // level is loaded.
  void Tell(const std::string& line);

  void onCreate() override;
  void onFrame() override;

 private:
  // Not while it works out an answer, a level changes or the puzzle takes no input; dimmed then.
  bool TakesPresses() const;
  void Solve();
  void Send();
  bool AtRest() const;
  bool LevelLeft() const;
  HintRequest Snapshot() const;
  void Show(const HintAnswer& answer, int request);
  void ShowView(const HintAnswer& answer);
  // Pulses the button to tap.
  void PointAt(const std::string& path);
  void NoHintFor(const std::string& what, const std::string& path);
  void Say(const std::string& line);

  platform::Connection click;

  platform::Ref<LevelCounter> levelCounter;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<GameControler> gameControler;
  platform::Ref<platform::UiText> text;
  // The level the pending request was made in, and which request the answer must match.
  platform::Ref<LevelContainer> askedIn;
  int requests = 0;
  bool waiting = false;
  bool waitingForRest = false;
  bool telling = false;
  // Where the hint's line sits while the game tells something in the middle instead.
  struct Place {
    platform::Vec2 anchorMin, anchorMax, position;
  } hintPlace;
  platform::TweenHandle textTween;
  platform::TweenHandle pulseTween;
};

}  // namespace game
