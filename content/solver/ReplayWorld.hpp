#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/solver/Action.hpp"
#include "content/solver/SolverLevel.hpp"
#include "platform/core/Engine.hpp"

namespace platform {
class Camera;
class Scene;
class Transform;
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
  // Where the level manager's stored progress goes; none (the solver's way): kept in memory, so
  // that a search leaves nothing behind however it ends.
  std::filesystem::path settingsFolder;
  // A move whose animations have not settled after this long is a fault of the level.
  float longestMove = 30;
  // A tap that costs a life ends there, before the pieces shake back and come to rest: for a
  // search that drops such states (its world is not at rest).
  bool endTapAtLifeLost = false;
  // Tweens that run for ever (decoration loops); kMeasure has the first world count them.
  static constexpr int kMeasure = -1;
  int endlessTweens = kMeasure;
  // Wait for the camera's glide after every move, also where nothing the player can do depends
  // on it: for what the camera sees.
  bool waitForAim = false;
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
  [[nodiscard]] bool start(std::string* error);
  MoveOutcome play(const Action& action);
  // The two halves of a move: the camera put on a view, a tap on a button.
  MoveOutcome look(int view);
  MoveOutcome tap(int button);
  // False when `play` would find the action not possible before anything moves.
  bool canBegin(const Action& action) const;

  int lives() const;
  int hooksLeft() const;
  // Per hook, in a fixed order: still there.
  std::vector<bool> hooksPresent() const;
  // Per hook: set off by the last tap (moving when the first of them moved).
  const std::vector<bool>& sentByLastTap() const { return sent_; }
  bool isStarter(int button) const;
  // No switcher turns a route, no antenna's plate fades with its hooks, no cable rides a hook:
  // which hooks a button reaches never changes.
  bool routesFixed() const { return routesFixed_; }
  // What the player has changed: hooks gone, each hook's and switcher's turn, the view
  // (game::LevelStateKey).
  std::string stateKey() const;

  // As measured by a world started with ReplaySettings::kMeasure; replays reuse the count.
  int endlessTweens() const { return endlessTweens_; }
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  int viewCount() const { return static_cast<int>(views_.size()); }
  std::string describe(const Action& action) const;
  // Paths in the level scene: of a button, and of the antennas a view lines up (from, to).
  std::string buttonPath(int button) const;
  const game::MyButton& button(int index) const;
  const platform::Camera& camera() const;
  const platform::Scene& levelScene() const { return *levelScene_; }
  const platform::Engine& engine() const { return engine_; }
  const game::GameControler& controler() const { return *controler_; }
  std::pair<std::string, std::string> viewAntennaPaths(int view) const;

 private:
  [[nodiscard]] bool settle();
  void watchSends();
  bool atRest() const;
  bool canTap(const game::MyButton& button) const;
  // Where the camera stands for the view; false when no place on the orbit sphere gives it.
  [[nodiscard]] bool viewPosition(const AntennaView& view, platform::Vec3* position) const;
  [[nodiscard]] bool placeCamera(const AntennaView& view);
  void dropPartners();
  void findPieces();

  const SolverLevel& level_;
  ReplaySettings settings_;
  platform::Engine engine_;
  platform::TweenEngine* tweens_ = nullptr;
  game::GameControler* controler_ = nullptr;
  game::ArcBall* arcBall_ = nullptr;
  std::string loadError_;
  int endlessTweens_ = 0;
  // Only views and switchers depend on where the camera aims: elsewhere its glide is not waited for.
  bool aimMatters_ = false;
  std::vector<game::MyButton*> buttons_;
  std::vector<game::Hook*> hooks_;
  std::vector<const platform::Transform*> hookParts_;
  std::vector<bool> sent_;
  bool watchingSends_ = false;
  // Lives before the tap under way (none while the camera moves).
  int livesAtTap_ = -1;
  bool routesFixed_ = false;
  const platform::Scene* levelScene_ = nullptr;
  std::vector<game::Cable*> switcherCables_;
  std::vector<game::Antena*> perspectiveAntennas_;
  std::vector<AntennaView> views_;
};

}  // namespace content
