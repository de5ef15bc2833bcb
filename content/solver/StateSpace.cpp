/*
 * Keeps a level's states and moves as a graph and answers questions about it by searching that
 * graph, without playing the game. States are numbered in the order they are added, and the first
 * one added is the start: it sets the lives that size the tables and is where the difficulty
 * search begins. Negative move targets are outcomes, not states, so each search rules them out
 * before using a target as an index.
 */
#include "content/solver/StateSpace.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "content/solver/RandomPlayer.hpp"

namespace content {

StateSpace::Added StateSpace::add(const std::string& key, const ActionList& path, int worldLives) {
  // The number given to a new key is the position the push below fills. A known key keeps its
  // first path and lives.
  const auto [it, fresh] = index_.try_emplace(key, static_cast<int>(states_.size()));
  if (fresh) {
    states_.push_back({key, path, worldLives, {}});
    if (states_.size() == 1) startLives_ = worldLives;
  }
  return {it->second, fresh};
}

void StateSpace::addMove(int from, const Move& move) {
  states_[static_cast<std::size_t>(from)].moves.push_back(move);
}

int StateSpace::find(const std::string& key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? -1 : it->second;
}

int StateSpace::livesAfter(const Move& move, int lives) {
  if (move.to == kLastLifeLost) return 0;
  // With 3 lives, a move that costs 1 leaves 2; with 1 life it leaves 0, which callers treat as no
  // way on.
  return lives > move.livesLost ? lives - move.livesLost : 0;
}

std::vector<std::vector<bool>> StateSpace::finishable() const {
  // win[state][lives]: grown until nothing changes (a way that finishes needs no repeated state).
  std::vector<std::vector<bool>> win(states_.size(), std::vector<bool>(startLives_ + 1, false));
  // Entries only turn from false to true, so the passes end. For a chain 0 to 1 to 2 to finish,
  // the first pass marks state 2, the next state 1, the third state 0, and a fourth finds nothing
  // new.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t s = 0; s < states_.size(); ++s)
      for (int lives = 1; lives <= startLives_; ++lives) {
        if (win[s][lives]) continue;
        for (const Move& move : states_[s].moves) {
          const int left = livesAfter(move, lives);
          // Also keeps kLastLifeLost, a negative target, from being used as an index below.
          if (left == 0) continue;
          if (move.to == kFinished || win[static_cast<std::size_t>(move.to)][left]) {
            win[s][lives] = grew = true;
            break;
          }
        }
      }
  }
  return win;
}

bool StateSpace::nextSafeMove(int state, int lives, Action* next) const {
  if (state < 0 || state >= static_cast<int>(states_.size()) || lives < 1) return false;
  // Breadth first over moves that lose no life; the first move of the first way out.
  std::vector<int> firstMove(states_.size(), -1);
  std::deque<int> open{state};
  // -1 means not reached yet; -2 marks the start as reached, so that a move back to it is not
  // queued.
  firstMove[static_cast<std::size_t>(state)] = -2;
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    const auto& moves = states_[static_cast<std::size_t>(at)].moves;
    for (std::size_t m = 0; m < moves.size(); ++m) {
      const Move& move = moves[m];
      if (move.livesLost != 0 || move.to == kLastLifeLost) continue;
      // Moves out of the start name themselves; later states inherit the one that led to them.
      const int first = at == state ? static_cast<int>(m) : firstMove[static_cast<std::size_t>(at)];
      if (move.to == kFinished) {
        *next = states_[static_cast<std::size_t>(state)].moves[static_cast<std::size_t>(first)].action;
        return true;
      }
      if (firstMove[static_cast<std::size_t>(move.to)] != -1) continue;
      firstMove[static_cast<std::size_t>(move.to)] = first;
      open.push_back(move.to);
    }
  }
  return false;
}

Difficulty StateSpace::difficulty(const ActionList& solution) const {
  Difficulty d;
  d.measured = true;
  if (states_.empty()) return d;
  const std::vector<std::vector<bool>> win = finishable();
  // Every (state, lives) reachable from the start.
  std::vector<std::vector<bool>> seen(states_.size(), std::vector<bool>(startLives_ + 1, false));
  std::deque<std::pair<int, int>> open{{0, startLives_}};
  seen[0][static_cast<std::size_t>(startLives_)] = true;
  std::set<int> traps;
  while (!open.empty()) {
    const auto [s, lives] = open.front();
    open.pop_front();
    // Counts pairs: a state reached with 3 lives and again with 2 counts twice, here and in dead.
    ++d.reachable;
    const bool winnable = win[static_cast<std::size_t>(s)][static_cast<std::size_t>(lives)];
    if (!winnable) ++d.dead;
    for (const Move& move : states_[static_cast<std::size_t>(s)].moves) {
      const int left = livesAfter(move, lives);
      // A free move counts as a trap only where the level could still be finished before it; from
      // a dead state it spoils nothing.
      const bool spoils = winnable && move.to >= 0 && (left == 0 || !win[static_cast<std::size_t>(move.to)][static_cast<std::size_t>(left)]);
      if (move.livesLost != 0 || move.to == kLastLifeLost || spoils) traps.insert(move.action.button);
      if (left == 0 || move.to == kFinished) continue;
      std::vector<bool>& seenWith = seen[static_cast<std::size_t>(move.to)];
      if (seenWith[static_cast<std::size_t>(left)]) continue;
      seenWith[static_cast<std::size_t>(left)] = true;
      open.emplace_back(move.to, left);
    }
  }
  d.trapButtons = static_cast<int>(traps.size());
  d.randomWin = randomPlayerWins(*this);
  d.views = static_cast<int>(std::count_if(solution.begin(), solution.end(),
                                           [](const Action& a) { return a.view != Action::kKeepView; }));
  // Along the shortest way (which loses no life): choices where a wrong one cannot be undone.
  int at = 0;
  for (const Action& step : solution) {
    int safe = 0;
    bool trap = false;
    const Move* taken = nullptr;
    for (const Move& move : states_[static_cast<std::size_t>(at)].moves) {
      if (move.action == step) taken = &move;
      if (move.livesLost != 0 || move.to == kLastLifeLost || move.to == at) continue;
      ++safe;
      // The solution loses no life, so each state on it is judged with the full starting lives.
      if (move.to != kFinished && !win[static_cast<std::size_t>(move.to)][static_cast<std::size_t>(startLives_)])
        trap = true;
    }
    if (safe > 1 && trap) ++d.decisions;
    // Ends the walk at the finishing move, or at a step that has no recorded move here.
    if (!taken || taken->to < 0) break;
    at = taken->to;
  }
  return d;
}

}  // namespace content
