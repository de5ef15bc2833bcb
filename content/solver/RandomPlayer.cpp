/*
 * Turns the explored states of a level into linear equations whose solution is the chance that
 * random play finishes it. Moves first get probabilities; then states that can lead back to one
 * another are grouped and solved together, after the groups they lead to. This pass runs once for
 * each number of lives, from one upwards, so a move that costs a life finds its answer in an
 * earlier pass.
 */
#include "content/solver/RandomPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/solver/StateSpace.hpp"

namespace content {

namespace {

using Moves = std::vector<StateSpace::Move>;

// How likely the random player makes each move of a state (see randomPlayerWins).
std::vector<double> weightsOf(const Moves& moves) {
  std::map<int, int> perView;
  for (const auto& m : moves) ++perView[m.action.view];
  const int keep = perView.count(Action::kKeepView) ? perView[Action::kKeepView] : 0;
  // A button in the present view is a choice of its own, another view is one choice however many
  // buttons it has; the subtraction removes kKeepView's own map entry. With 2 buttons here and two
  // other views of 1 and 4 buttons, choices is 2 + 3 - 1 = 4: the buttons here weigh 1/4 each, the
  // lone one 1/4, the other four 1/16 each, together 1.
  const double choices = keep + static_cast<double>(perView.size()) - (keep > 0 ? 1 : 0);
  std::vector<double> weights;
  for (const auto& m : moves)
    weights.push_back(m.action.view == Action::kKeepView ? 1 / choices
                                                         : 1 / (choices * perView[m.action.view]));
  return weights;
}

// Strongly connected parts of the graph of moves that lose no life, each listed after every part
// it leads to (Tarjan's order), found without recursion.
std::vector<std::vector<int>> cyclesOf(const std::vector<StateSpace::State>& states) {
  const int n = static_cast<int>(states.size());
  // index is the order of discovery, -1 while unvisited; low is the smallest index found to be
  // reachable within the part still open on the stack.
  std::vector<int> index(n, -1), low(n, 0), stack;
  std::vector<bool> onStack(n, false);
  std::vector<std::vector<int>> parts;
  int next = 0;
  const auto stays = [](const StateSpace::Move& m) { return m.to >= 0 && m.livesLost == 0; };
  for (int root = 0; root < n; ++root) {
    if (index[root] >= 0) continue;
    std::vector<std::pair<int, std::size_t>> walk{{root, 0}};
    index[root] = low[root] = next++;
    stack.push_back(root);
    onStack[root] = true;
    while (!walk.empty()) {
      // Both names refer into walk: edge++ saves the place to resume from, v is copied before
      // pop_back, and neither is read after emplace_back, which may move the storage.
      auto& [v, edge] = walk.back();
      const Moves& moves = states[static_cast<std::size_t>(v)].moves;
      if (edge < moves.size()) {
        const StateSpace::Move& m = moves[edge++];
        if (!stays(m)) continue;
        const int w = m.to;
        if (index[w] < 0) {
          index[w] = low[w] = next++;
          stack.push_back(w);
          onStack[w] = true;
          walk.emplace_back(w, 0);
        } else if (onStack[w]) {
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      const int done = v;
      walk.pop_back();
      if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
      // Equality means that done reaches nothing discovered before it, so it and all above it on
      // the stack form one part; otherwise they stay there for an earlier state to collect.
      if (low[done] != index[done]) continue;
      std::vector<int> part;
      for (int w = -1; w != done;) {
        w = stack.back();
        stack.pop_back();
        onStack[w] = false;
        part.push_back(w);
      }
      parts.push_back(std::move(part));
    }
  }
  return parts;
}

// Solves a x = b in place (Gaussian elimination, partial pivoting); a is n by n, row major.
std::vector<double> solveDense(std::vector<double> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r)
      if (std::abs(a[r * n + col]) > std::abs(a[pivot * n + col])) pivot = r;
    if (pivot != col) {
      for (std::size_t c = 0; c < n; ++c) std::swap(a[col * n + c], a[pivot * n + c]);
      std::swap(b[col], b[pivot]);
    }
    // The system must have a single solution, or this can be zero. The caller ensures it by
    // solving only parts that some move leaves.
    const double head = a[col * n + col];
    for (std::size_t r = col + 1; r < n; ++r) {
      const double f = a[r * n + col] / head;
      if (f == 0) continue;
      for (std::size_t c = col; c < n; ++c) a[r * n + c] -= f * a[col * n + c];
      b[r] -= f * b[col];
    }
  }
  std::vector<double> x(n);
  for (std::size_t r = n; r-- > 0;) {
    double sum = b[r];
    for (std::size_t c = r + 1; c < n; ++c) sum -= a[r * n + c] * x[c];
    x[r] = sum / a[r * n + r];
  }
  return x;
}

}  // namespace

double randomPlayerWins(const StateSpace& space) {
  const auto& states = space.states();
  const int lives = space.startLives();
  if (states.empty() || lives < 1) return 0;
  std::vector<std::vector<double>> weights;
  for (const auto& s : states) weights.push_back(weightsOf(s.moves));
  const std::vector<std::vector<int>> parts = cyclesOf(states);
  // wins[l][s]: from state s with l lives. A move that loses a life leads to fewer lives, solved
  // before; within as many lives, the parts of the graph in order, each a small linear system.
  std::vector<std::vector<double>> wins(static_cast<std::size_t>(lives) + 1,
                                        std::vector<double>(states.size(), 0));
  // A state's row in the part being solved, -1 outside it; reset after each part so that the next
  // one does not take old rows for its own.
  std::vector<int> place(states.size(), -1);
  for (int l = 1; l <= lives; ++l) {
    std::vector<double>& here = wins[static_cast<std::size_t>(l)];
    for (const std::vector<int>& part : parts) {
      const std::size_t n = part.size();
      for (std::size_t i = 0; i < n; ++i)
        place[static_cast<std::size_t>(part[i])] = static_cast<int>(i);
      std::vector<double> a(n * n, 0), b(n, 0);
      bool leaves = false;
      for (std::size_t i = 0; i < n; ++i) {
        a[i * n + i] = 1;
        const auto& moves = states[static_cast<std::size_t>(part[i])].moves;
        const auto& w = weights[static_cast<std::size_t>(part[i])];
        for (std::size_t k = 0; k < moves.size(); ++k) {
          const int left = StateSpace::livesAfter(moves[k], l);
          const int j = moves[k].to >= 0 ? place[static_cast<std::size_t>(moves[k].to)] : -1;
          if (left < l || j < 0) leaves = true;
          // The last life is gone, so the move's weight goes into neither side of the equation and
          // lowers the chance.
          if (left == 0) continue;
          if (moves[k].to == StateSpace::kFinished) {
            b[i] += w[k];
          } else if (left < l) {
            b[i] +=
                w[k] * wins[static_cast<std::size_t>(left)][static_cast<std::size_t>(moves[k].to)];
          } else if (j >= 0) {
            // The unknown moves to the left side: x_i - sum(w * x_j) = b_i. A move back to the
            // same state lowers the diagonal: with 1/4 staying, 1/2 finishing and 1/4 losing the
            // last life, 3/4 x = 1/2 and x = 2/3.
            a[i * n + static_cast<std::size_t>(j)] -= w[k];
          } else {
            // Another part at the same number of lives: its value is already in here because
            // cyclesOf lists it earlier.
            b[i] += w[k] * here[static_cast<std::size_t>(moves[k].to)];
          }
        }
      }
      // A part with no way out is never finished (and its system has no single solution).
      const std::vector<double> x =
          leaves ? solveDense(std::move(a), std::move(b)) : std::vector<double>(n, 0);
      for (std::size_t i = 0; i < n; ++i) {
        here[static_cast<std::size_t>(part[i])] = x[i];
        place[static_cast<std::size_t>(part[i])] = -1;
      }
    }
  }
  return wins[static_cast<std::size_t>(lives)][0];
}

}  // namespace content
