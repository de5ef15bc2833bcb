#include "content/solver/Search.hpp"

#include <algorithm>
#include <utility>

namespace content {

Search::Search(const SolverLevel& level, const SolverOptions& options, SolveResult& result)
    : level_(level), options_(options), result_(result) {
  settings_.frameTime = options.frameTime;
  settings_.settingsFolder = scratch_.path();
}

void Search::run() {
  ReplayWorld world(level_, settings_);
  if (!world.start(&result_.error)) return;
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
  bestLives_[world.stateKey()] = world.lives();
  queue_.push_back({{}, world.lives(), world.hooksPresent()});
  while (!queue_.empty() && result_.error.empty() && !result_.solvable) {
    const Node node = std::move(queue_.front());
    queue_.pop_front();
    expand(node);
  }
  if (result_.solvable) describeSolution();
}

void Search::expand(const Node& node) {
  const bool root = node.path.empty();
  const int currentView = lastView(node.path);
  std::vector<Child> children;
  for (int view = Action::kKeepView; view < views_; ++view) {
    if (view != Action::kKeepView && view == currentView) continue;
    for (int button = 0; button < buttons_; ++button) {
      ActionList next = node.path;
      next.push_back({view, button});
      children.push_back(replay(std::move(next)));
      if (!result_.error.empty()) return;
      const Child& child = children.back();
      // Past the root (where every first move is counted) a finishing or forced move is the only
      // one needed.
      if (!root && (finishes(child) || isForced(node, child))) {
        keep(children.back());
        return;
      }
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
    const Child& child = rootChildren[static_cast<std::size_t>(button)];
    safeMoves_.learnReach(button, starters_[static_cast<std::size_t>(button)],
                          child.outcome == MoveOutcome::Played ? child.sent : std::vector<bool>{});
  }
}

bool Search::finishes(const Child& child) const {
  return child.outcome == MoveOutcome::Played && child.hooksLeft == 0 && child.lives > 0;
}

bool Search::isForced(const Node& node, const Child& child) const {
  return child.outcome == MoveOutcome::Played && options_.followForcedMoves && routesFixed_ &&
         child.lives == node.lives &&
         safeMoves_.forced(child.path.back().button, node.present, child.present);
}

void Search::keep(Child& child) {
  if (child.lives == 0) return;
  if (child.hooksLeft == 0) {
    result_.solvable = true;
    result_.actions = child.path;
    return;
  }
  auto [it, fresh] = bestLives_.try_emplace(child.key, child.lives);
  if (!fresh) {
    if (it->second >= child.lives) return;
    it->second = child.lives;
  }
  if (++result_.statesExplored > options_.maxStates) {
    result_.error = level_.name + ": gave up after " + std::to_string(options_.maxStates) + " states";
    return;
  }
  queue_.push_back({std::move(child.path), child.lives, std::move(child.present)});
}

Search::Child Search::replay(ActionList actions) {
  Child child;
  ReplayWorld world(level_, settings_);
  if (!world.start(&result_.error)) return child;
  for (const Action& action : actions) {
    child.outcome = world.play(action);
    if (child.outcome == MoveOutcome::NeverAtRest) {
      result_.error = level_.name + ": " + world.describe(action) + " never comes to rest";
      return child;
    }
    if (child.outcome != MoveOutcome::Played) break;
  }
  child.path = std::move(actions);
  child.lives = world.lives();
  child.hooksLeft = world.hooksLeft();
  child.present = world.hooksPresent();
  child.sent = world.sentByLastTap();
  child.key = world.stateKey();
  return child;
}

// The moves in words, read off a world that has the level's buttons and views.
void Search::describeSolution() {
  ReplayWorld world(level_, settings_);
  if (!world.start(&result_.error)) return;
  for (const Action& action : result_.actions) result_.solution.push_back(world.describe(action));
}

int Search::lastView(const ActionList& path) {
  for (auto it = path.rbegin(); it != path.rend(); ++it)
    if (it->view != Action::kKeepView) return it->view;
  return Action::kKeepView;
}

}  // namespace content
