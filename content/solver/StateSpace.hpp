#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "content/solver/Action.hpp"

namespace content {

// How hard a level is, from every state the player can reach: a state is what the player has
// changed (hooks gone, turns, switchers, the view) with the lives left.
struct Difficulty {
  bool measured = false;
  int reachable = 0;
  // Reachable states from which the level cannot be finished with the lives left.
  int dead = 0;
  // States on the shortest way with more than one move that costs no life, one of which at least
  // leads only to dead states.
  int decisions = 0;
  // Why the level could not be measured (too many states).
  std::string error;
  // The chance that a player picking at random finishes with the level's lives (randomPlayerWins).
  double randomWin = 0;
  // Buttons whose tap, at some state reachable from the start, costs a life or leaves the level
  // unfinishable with the lives left.
  int trapButtons = 0;
  // Views that line up perspective antennas in the solution.
  int views = 0;
};

// Every state of a level reachable from its start, each explored once by the real game headless
// (every move played from a snapshot of the state's world; see exploreLevel), with the moves
// between them. Where a move leads does not depend on the lives left, only what it costs.
class StateSpace {
 public:
  static constexpr int kFinished = -1;
  // The move took the exploring world's last life: where it leads with more lives is not known.
  static constexpr int kLastLifeLost = -2;
  struct Move {
    Action action;
    int to = kFinished;
    int livesLost = 0;
  };
  struct State {
    std::string key;
    // The shortest way here from the start, with no life lost beyond the world's.
    ActionList path;
    int worldLives = 0;
    std::vector<Move> moves;
  };

  // The state with `key`, added (fresh) when it is new.
  struct Added {
    int state = 0;
    bool fresh = false;
  };
  Added add(const std::string& key, const ActionList& path, int worldLives);
  void addMove(int from, const Move& move);

  const std::vector<State>& states() const { return states_; }
  int startLives() const { return startLives_; }
  // The state with this key (as ReplayWorld::stateKey gives it), or -1.
  int find(const std::string& key) const;
  // From `state` with `lives` left: the first move of a shortest way to finish that loses no
  // life, or false when there is none.
  bool nextSafeMove(int state, int lives, Action* move) const;
  // The measure, along `solution` (a shortest way from the start).
  Difficulty difficulty(const ActionList& solution) const;
  // Lives left after `move` from a state with `lives`; 0 when none (or not known) are.
  static int livesAfter(const Move& move, int lives);

 private:
  // Per state and lives (1 to startLives): whether the level can still be finished.
  std::vector<std::vector<bool>> finishable() const;

  std::vector<State> states_;
  std::unordered_map<std::string, int> index_;
  int startLives_ = 0;
};

}  // namespace content
