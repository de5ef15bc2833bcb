#pragma once
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/solver/Action.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "content/solver/SafeMoves.hpp"
#include "content/solver/ScratchFolder.hpp"
#include "content/solver/Solver.hpp"
#include "content/solver/WorldSnapshots.hpp"

namespace content {

// The breadth-first search behind `solve`: a state's moves are played from a snapshot of its world
// (or, past the snapshots' room, from the level's start); a state is kept the first time it is
// reached, or again with more lives left.
class Search {
 public:
  Search(const SolverLevel& level, const SolverOptions& options, SolveResult& result);
  void run();
  // After `run`: every state reachable from the start, each explored once (no forced-move
  // pruning). False with `error` past options.maxStates states or when a move fails.
  bool explore(StateSpace* space, std::string* error);

 private:
  struct Node {
    ActionList path;
    int lives = 0;
    std::vector<bool> present;
    int snapshot = WorldSnapshots::kNone;
  };
  struct Child : MoveReport {
    ActionList path;
  };

  // Live worlds kept at once; more states wait in the queue without one.
  static constexpr int kSnapshots = 48;

  void ensureWorld(Node& node);
  void expand(Node& node);
  void expandInto(Node& node, std::vector<Child>& children);
  // The moves to try from the node, in order.
  std::vector<Action> movesFrom(const Node& node, bool root) const;
  // The root's children teach which hooks each button reaches.
  void learnFrom(const std::vector<Child>& rootChildren);
  bool finishes(const Child& child) const;
  bool isForced(const Node& node, const Child& child) const;
  void keep(Child& child);
  // With `last`, the node's world plays the move itself and is the node's no more.
  Child replay(Node& node, const Action& action, bool last);
  void describeSolution();
  static int lastView(const ActionList& path);

  const SolverLevel& level_;
  const SolverOptions& options_;
  SolveResult& result_;
  ScratchFolder scratch_;
  ReplaySettings settings_;
  // The level at its start, for what the search needs to know of it and for naming moves.
  std::unique_ptr<ReplayWorld> reference_;
  std::unique_ptr<WorldSnapshots> snapshots_;
  int buttons_ = 0;
  int views_ = 0;
  bool routesFixed_ = false;
  std::vector<bool> starters_;
  SafeMoves safeMoves_;
  std::unordered_map<std::string, int> bestLives_;
  std::deque<Node> queue_;
};

}  // namespace content
