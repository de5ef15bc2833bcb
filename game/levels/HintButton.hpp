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
class MyButton;

// The button left of the lives row: asks the hint solver, from the level as it is now, for the
// next move that costs no life, and shows it: the button to tap pulses and keeps a ring round it
// until it is pressed, the view is dragged or the level left; a needed turn of the view is a short
// message with the way to drag, and a short message says when no such way is left. A message
// stays, on its own backing, until the next press or the level is left.
// A hint asked for while pieces move waits for them to come to rest. Solving runs on the engine's
// Worker; the answer arrives on the main thread and is dropped if the level has changed meanwhile. On phones a rewarded advert comes first; on the desktop it is
// free. Refused, silently, while a level changes, the puzzle takes no input or a hint is on its
// way.
class HintButton : public platform::Component {
 public:
  // Set on the object in the scene: the message (its backing, with a UiText under it), and the
  // ring that marks a button to tap.
  platform::Ref<platform::GameObject> hintText;
  platform::Ref<platform::GameObject> marker;

  void Ask();
  // A line of the game's own (a level that did not load) in the hint's place, shown until a
  // level is loaded.
  void Tell(const std::string& line);

  void onCreate() override;
  void onFrame() override;

 private:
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
  void Mark(MyButton& button);
  void FollowMarker();
  void ClearMarker();
  void KeepOrClear();
  bool Dragged() const;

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
  platform::TweenHandle pulseTween;
  // The button the marker rings, and its clicks when it was marked.
  platform::Ref<MyButton> marked;
  int markedClicks = 0;
};

}  // namespace game
