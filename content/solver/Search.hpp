#pragma once
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/solver/Action.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "content/solver/SafeMoves.hpp"
#include "content/solver/Solver.hpp"
#include "content/solver/WorldSnapshots.hpp"

namespace content {

// The search behind `solve`, breadth first unless told otherwise: a state's moves are played from a snapshot of its world
// (or, past the snapshots' room, from the level's start); a state is kept the first time it is
// reached, or again with more lives left. The full search (`explore`, in SearchExplore.cpp)
// expands several states at once.
class Search {
 public:
  Search(const SolverLevel& level, const SolverOptions& options, SolveResult& result);
  // With `rootOnly`, only the start's moves are played (what the full search needs first).
  void run(bool rootOnly = false);
  // After `run`: every state reachable from the start, each explored once (no forced-move
  // pruning), up to options.jobs states at once; the states, their numbers and moves are those
  // of one state at a time. False with `error` past options.maxStates states or when a move fails.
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
    // Why the search cannot go on (the game stopped, a move never comes to rest).
    std::string error;
  };
  // A state of the full search whose moves are being played, in one of the worlds (lanes) at once.
  struct Expansion {
    Expansion(int found, Node at) : state(found), node(std::move(at)) {}
    int state = 0;
    Node node;
    std::vector<Action> moves;
    std::vector<Child> children;
    // Where the lane replays from; a copy of the start, so that lanes do not wait for each other.
    int start = WorldSnapshots::kStart;
    // The snapshot the order under way went to; kNone once the state is done.
    int playing = WorldSnapshots::kNone;
    // The order under way plays the state's path (its world was not kept).
    bool makingWorld = false;
  };

  // Live worlds kept at once, per world playing; more states wait in the queue without one.
  static constexpr int kSnapshots = 128;

  // The next state to expand (see SolverOptions::shortest).
  Node takeNext();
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
  // `replay` in two halves: the order (from the node's world, else `start`), and the child from
  // its report.
  void orderMove(const Node& node, const Action& action, bool last, int start);
  Child childOf(Node& node, const Action& action, bool last, const MoveReport& report) const;
  // The full search's steps.
  void startExpansion(Expansion& expansion);
  void orderNext(Expansion& expansion);
  void takeReport(Expansion& expansion, const MoveReport& report);
  bool commit(Expansion& expansion, StateSpace* space, std::deque<Expansion>& open, std::string* error);
  void describeSolution();
  static int lastView(const ActionList& path);

  const SolverLevel& level_;
  const SolverOptions& options_;
  SolveResult& result_;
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
