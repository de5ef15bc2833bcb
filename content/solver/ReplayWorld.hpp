#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/solver/Action.hpp"
#include "content/solver/SolverLevel.hpp"
#include "platform/core/Engine.hpp"

namespace platform {
class TweenEngine;
}  // namespace platform

namespace game {
class Antena;
class ArcBall;
class Cable;
class GameControler;
class Hook;
class MyButton;
}  // namespace game

namespace content {

struct ReplaySettings {
  // The frame time of the replay: one physics step per frame. Longer frames batch steps, but a
  // hook hides the elements that passed its end only once a frame, so with several steps a frame
  // its chain would strike what lies just behind its end, which at 60 frames a second it never does.
  float frameTime = platform::Engine::kPhysicsStep;
  // Where the level manager's stored progress goes (one folder per process).
  std::filesystem::path settingsFolder;
  // A move whose animations have not settled after this long is a fault of the level.
  float longestMove = 30;
};

// A view that lines up two perspective antennas: the camera looks from `from` through `to`.
struct AntennaView {
  int from = 0;
  int to = 0;
};

enum class MoveOutcome { Played, NotPossible, NeverAtRest };

// A fresh headless game playing one level from its start: the main scene with the controller,
// the orbit camera, the audio manager's object and a level manager holding the level at its
// list position, so that the lives, sounds and level finish follow the game's own rules.
class ReplayWorld {
 public:
  ReplayWorld(const SolverLevel& level, ReplaySettings settings);
  ~ReplayWorld();
  ReplayWorld(const ReplayWorld&) = delete;
  ReplayWorld& operator=(const ReplayWorld&) = delete;

  // Loads the level and waits until it takes taps. False with `error` when it cannot be played.
  bool start(std::string* error);
  MoveOutcome play(const Action& action);

  int lives() const;
  int hooksLeft() const;
  // What the player has changed: hooks gone, each hook's and switcher's turn, the view.
  std::string stateKey() const;

  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  int viewCount() const { return static_cast<int>(views_.size()); }
  std::string describe(const Action& action) const;

 private:
  bool settle();
  bool atRest() const;
  bool canTap(const game::MyButton& button) const;
  bool placeCamera(const AntennaView& view);

  const SolverLevel& level_;
  ReplaySettings settings_;
  platform::Engine engine_;
  platform::TweenEngine* tweens_ = nullptr;
  game::GameControler* controler_ = nullptr;
  game::ArcBall* arcBall_ = nullptr;
  std::string loadError_;
  int endlessTweens_ = 0;
  int view_ = Action::kKeepView;
  std::vector<game::MyButton*> buttons_;
  std::vector<game::Hook*> hooks_;
  std::vector<game::Cable*> switcherCables_;
  std::vector<game::Antena*> perspectiveAntennas_;
  std::vector<AntennaView> views_;
};

}  // namespace content
