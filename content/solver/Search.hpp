#pragma once
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/solver/Action.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "content/solver/SafeMoves.hpp"
#include "content/solver/ScratchFolder.hpp"
#include "content/solver/Solver.hpp"

namespace content {

// The breadth-first search behind `solve`: every move list is played from the level's start in a
// fresh world; a state is kept the first time it is reached, or again with more lives left.
class Search {
 public:
  Search(const SolverLevel& level, const SolverOptions& options, SolveResult& result);
  void run();

 private:
  struct Node {
    ActionList path;
    int lives = 0;
    std::vector<bool> present;
  };
  struct Child {
    ActionList path;
    MoveOutcome outcome = MoveOutcome::Played;
    int lives = 0;
    int hooksLeft = 0;
    std::vector<bool> present;
    std::vector<bool> sent;
    std::string key;
  };

  void expand(const Node& node);
  // The root's children teach which hooks each button reaches.
  void learnFrom(const std::vector<Child>& rootChildren);
  bool finishes(const Child& child) const;
  bool isForced(const Node& node, const Child& child) const;
  void keep(Child& child);
  Child replay(ActionList actions);
  void describeSolution();
  static int lastView(const ActionList& path);

  const SolverLevel& level_;
  const SolverOptions& options_;
  SolveResult& result_;
  ScratchFolder scratch_;
  ReplaySettings settings_;
  int buttons_ = 0;
  int views_ = 0;
  bool routesFixed_ = false;
  std::vector<bool> starters_;
  SafeMoves safeMoves_;
  std::unordered_map<std::string, int> bestLives_;
  std::deque<Node> queue_;
};

}  // namespace content
