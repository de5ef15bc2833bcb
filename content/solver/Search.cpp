/*
 * Searches a level's states for moves that take out every hook, replaying each candidate move in a
 * game world. A node is taken from the queue, its moves are played from its snapshot or from the
 * start, and the resulting children are dropped, recorded as the solution or queued. The first
 * expansion also learns what each button sends, which later prunes idle taps and lets a forced
 * move stand for all others. Snapshots pass from child to queued node, and an error or a solution
 * in the shared result ends the search.
 */
#include "content/solver/Search.hpp"

#include <algorithm>
#include <utility>

namespace content {

Search::Search(const SolverLevel& level, const SolverOptions& options, SolveResult& result)
    : level_(level), options_(options), result_(result) {
  settings_.frameTime = options.frameTime;
  // Cutting a tap short at a lost life is possible only here, because keep drops such children
  // unless the shortest solution is wanted.
  settings_.endTapAtLifeLost = !options.shortest;
}

void Search::run(bool rootOnly) {
  snapshots_ = std::make_unique<WorldSnapshots>(level_, settings_, kSnapshots * std::max(options_.jobs, 1));
  reference_ = std::make_unique<ReplayWorld>(level_, settings_);
  ReplayWorld& world = *reference_;
  if (!world.start(&result_.error)) return;
  // Measured once by the reference world and handed to the snapshots' worlds, so that they need
  // not count the endless tweens themselves.
  settings_.endlessTweens = world.endlessTweens();
  result_.lives = world.lives();
  result_.hooks = world.hooksLeft();
  buttons_ = world.buttonCount();
  views_ = world.viewCount();
  routesFixed_ = world.routesFixed();
  for (int button = 0; button < buttons_; ++button) starters_.push_back(world.isStarter(button));
  if (result_.hooks == 0) {
    result_.error = level_.name + ": no hook in the level, nothing to finish";
    return;
  }
  if (!snapshots_->start(settings_.endlessTweens, &result_.error)) return;
  // Recording the start keeps a move that leads back to it with no more lives from queuing it
  // again.
  bestLives_[world.stateKey()] = world.lives();
  queue_.push_back({{}, world.lives(), world.hooksPresent(), WorldSnapshots::kStart});
  while (!queue_.empty() && result_.error.empty() && !result_.solvable) {
    Node node = takeNext();
    expand(node);
    // Only the first moves are wanted: their counts are in the result by now, and a solution found
    // among them is not put into words.
    if (rootOnly) return;
  }
  if (result_.solvable) describeSolution();
}

Search::Node Search::takeNext() {
  // Children join at the back, so taking the front goes through the states breadth first, shorter
  // paths before longer ones.
  auto next = queue_.begin();
  if (!options_.shortest) {
    // Fewest hooks left; ties go to the state found first.
    const auto left = [](const Node& node) { return std::count(node.present.begin(), node.present.end(), true); };
    next = std::min_element(queue_.begin(), queue_.end(),
                            [&left](const Node& a, const Node& b) { return left(a) < left(b); });
  }
  Node node = std::move(*next);
  queue_.erase(next);
  return node;
}

// A state kept past the snapshots' room is played again from the start, once.
void Search::ensureWorld(Node& node) {
  if (node.snapshot == WorldSnapshots::kNone)
    node.snapshot = snapshots_->play(WorldSnapshots::kStart, node.path).snapshot;
}

void Search::expand(Node& node) {
  ensureWorld(node);
  std::vector<Child> children;
  expandInto(node, children);
  // A child that was queued has had its snapshot set to kNone by keep, so what the queued node
  // holds is not given back here.
  for (Child& child : children) snapshots_->release(child.snapshot);
  snapshots_->release(node.snapshot);
}

std::vector<Action> Search::movesFrom(const Node& node, bool root) const {
  std::vector<Action> moves;
  const int currentView = lastView(node.path);
  for (int view = Action::kKeepView; view < views_; ++view) {
    // Choosing the view the camera is already on would repeat the kKeepView moves.
    if (view != Action::kKeepView && view == currentView) continue;
    for (int button = 0; button < buttons_; ++button) {
      // Past the root, reaches are known: a tap that sends nothing leaves the state as it is.
      if (!root && routesFixed_ && safeMoves_.sendsNothing(button, node.present)) continue;
      moves.push_back({view, button});
    }
  }
  return moves;
}

// At the root all moves are played before any is chosen, since isForced needs the reaches that
// learnFrom takes from them. Deeper down the children are judged one by one, and the rest are not
// played once one suffices.
void Search::expandInto(Node& node, std::vector<Child>& children) {
  const bool root = node.path.empty();
  const std::vector<Action> moves = movesFrom(node, root);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // The flag marks the node's last move, which may use up the node's own world instead of a
    // copy.
    children.push_back(replay(node, moves[i], i + 1 == moves.size()));
    if (!result_.error.empty()) return;
    const Child& child = children.back();
    // Past the root (where every first move is counted) a finishing or forced move is the only
    // one needed.
    if (!root && (finishes(child) || isForced(node, child))) {
      keep(children.back());
      return;
    }
  }
  if (root) {
    learnFrom(children);
    // A finishing move first, else a forced one: either is the only one needed.
    auto pick = std::find_if(children.begin(), children.end(),
                             [this](const Child& child) { return finishes(child); });
    if (pick == children.end())
      pick = std::find_if(children.begin(), children.end(),
                          [this, &node](const Child& child) { return isForced(node, child); });
    if (pick != children.end()) {
      keep(*pick);
      return;
    }
  }
  for (Child& child : children) {
    if (child.outcome == MoveOutcome::Played) keep(child);
    if (result_.solvable || !result_.error.empty()) return;
  }
}

void Search::learnFrom(const std::vector<Child>& rootChildren) {
  for (const Child& child : rootChildren) {
    if (child.outcome != MoveOutcome::Played) continue;
    ++result_.firstMoves;
    if (child.lives < result_.lives) ++result_.losingFirstMoves;
  }
  if (!routesFixed_) return;
  for (int button = 0; button < buttons_; ++button) {
    // This index relies on movesFrom: at the root it skips nothing and starts with kKeepView, so
    // with 3 buttons children 0, 1 and 2 are the taps of those buttons in the starting view.
    const Child& child = rootChildren[static_cast<std::size_t>(button)];
    safeMoves_.learnReach(button, starters_[static_cast<std::size_t>(button)],
                          child.outcome == MoveOutcome::Played ? child.sent : std::vector<bool>{});
  }
}

bool Search::finishes(const Child& child) const {
  return child.outcome == MoveOutcome::Played && child.hooksLeft == 0 && child.lives > 0;
}

// The lives are compared with the node's, not the level's, so a life lost earlier on the path does
// not count against this move.
bool Search::isForced(const Node& node, const Child& child) const {
  return child.outcome == MoveOutcome::Played && options_.followForcedMoves && routesFixed_ &&
         child.lives == node.lives &&
         safeMoves_.forced(child.path.back().button, node.present, child.present);
}

void Search::keep(Child& child) {
  // Checked before the hooks, so that a tap which clears the level but takes the last life is not
  // a solution.
  if (child.lives == 0) return;
  // Without a shortest solution the search wants none that loses a life (and the tap was cut short).
  if (!options_.shortest && child.lives < result_.lives) return;
  if (child.hooksLeft == 0) {
    result_.solvable = true;
    result_.actions = child.path;
    return;
  }
  auto [it, fresh] = bestLives_.try_emplace(child.key, child.lives);
  if (!fresh) {
    // A known state is worth another visit only with more lives. First reached with 2, it is
    // queued again when reached with 3, but not with 2 or 1; each queuing counts towards
    // maxStates.
    if (it->second >= child.lives) return;
    it->second = child.lives;
  }
  if (++result_.statesExplored > options_.maxStates) {
    result_.error = level_.name + ": gave up after " + std::to_string(options_.maxStates) + " states";
    return;
  }
  queue_.push_back({std::move(child.path), child.lives, std::move(child.present), child.snapshot});
  // The queued node owns the snapshot from here on.
  child.snapshot = WorldSnapshots::kNone;
}

Search::Child Search::replay(Node& node, const Action& action, bool last) {
  orderMove(node, action, last, WorldSnapshots::kStart);
  Child child = childOf(node, action, last, snapshots_->collect().report);
  if (!child.error.empty()) result_.error = child.error;
  return child;
}

void Search::orderMove(const Node& node, const Action& action, bool last, int start) {
  if (node.snapshot != WorldSnapshots::kNone) {
    snapshots_->order(node.snapshot, {action}, last);
    return;
  }
  // Without a world of its own the node is rebuilt by playing its whole path before the new
  // action.
  ActionList path = node.path;
  path.push_back(action);
  snapshots_->order(start, path);
}

Search::Child Search::childOf(Node& node, const Action& action, bool last, const MoveReport& report) const {
  Child child;
  static_cast<MoveReport&>(child) = report;
  child.path = node.path;
  child.path.push_back(action);
  // Read before the next step may clear the snapshot, as it tells which sequence failedMove counts
  // in.
  const bool fromNode = node.snapshot != WorldSnapshots::kNone;
  // The start stays for replays; any other world went on to the move's state.
  if (last && node.snapshot != WorldSnapshots::kStart) node.snapshot = WorldSnapshots::kNone;
  // From the node's snapshot only the new action was played: after a path of 4 moves, failedMove 0
  // becomes 4, that action's index. A replay from the start already counts along the whole path.
  // Negative results are clamped to 0 below, because the words are built even when no error needs
  // them.
  const int failed = fromNode ? static_cast<int>(node.path.size()) + child.failedMove : child.failedMove;
  const std::string move = reference_->describe(child.path[static_cast<std::size_t>(std::max(failed, 0))]);
  if (child.died)
    child.error = level_.name + ": the game stopped while playing " + move;
  else if (child.outcome == MoveOutcome::NeverAtRest)
    child.error = level_.name + ": " + move + " never comes to rest";
  return child;
}

// The moves in words, read off a world that has the level's buttons and views.
void Search::describeSolution() {
  for (const Action& action : result_.actions) result_.solution.push_back(reference_->describe(action));
}

// A view lasts until another is chosen, so the latest action that names one tells where the camera
// is: view 2 followed by two kKeepView taps gives 2. A path that names none gives kKeepView.
int Search::lastView(const ActionList& path) {
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    if (it->view != Action::kKeepView) return it->view;
  return Action::kKeepView;
}

}  // namespace content
