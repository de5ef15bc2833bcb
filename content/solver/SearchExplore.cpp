// Search::explore: the full search, with several states' moves played at once.
#include <algorithm>
#include <utility>

#include "content/solver/JobTokens.hpp"
#include "content/solver/Search.hpp"

namespace content {

namespace {

// The worlds the full search plays in at once, each with a copy of the start to replay from:
// options.jobs, or with job tokens one and one more per token taken.
class Lanes {
 public:
  Lanes(WorldSnapshots& snapshots, const SolverOptions& options) : snapshots_(snapshots), options_(options) {}
  ~Lanes() {
    for (const int start : free_) snapshots_.release(start);
    if (options_.tokens) options_.tokens->giveBack(tokens_);
  }
  Lanes(const Lanes&) = delete;
  Lanes& operator=(const Lanes&) = delete;

  // The start of a free lane, opened if need be; false when none is free. A lane is opened only
  // while no order is under way at the level's start, which is copied.
  bool take(int* start) {
    if (free_.empty()) open();
    if (free_.empty()) return false;
    *start = free_.back();
    free_.pop_back();
    return true;
  }
  void giveBack(int start) { free_.push_back(start); }

 private:
  void open() {
    if (noMore_ || opened_ >= std::max(options_.jobs, 1)) return;
    const bool token = opened_ > 0 && options_.tokens;
    if (token && !options_.tokens->take()) return;
    int start = snapshots_.play(WorldSnapshots::kStart, {}).snapshot;
    if (start == WorldSnapshots::kNone) {
      // No room for a copy: one lane replays from the start itself, which then takes no other order.
      if (token) options_.tokens->giveBack(1);
      noMore_ = true;
      if (opened_ > 0) return;
      start = WorldSnapshots::kStart;
    }
    ++opened_;
    if (token) ++tokens_;
    free_.push_back(start);
  }

  WorldSnapshots& snapshots_;
  const SolverOptions& options_;
  std::vector<int> free_;
  int opened_ = 0;
  int tokens_ = 0;
  bool noMore_ = false;
};

}  // namespace

bool Search::explore(StateSpace* space, std::string* error) {
  // The pruned search's states give their snapshots back.
  for (Node& node : queue_) snapshots_->release(node.snapshot);
  queue_.clear();
  Lanes lanes(*snapshots_, options_);
  std::deque<Expansion> open, playing;
  open.emplace_back(space->add(reference_->stateKey(), {}, result_.lives).state,
                    Node{{}, result_.lives, reference_->hooksPresent(), WorldSnapshots::kStart});
  // States that have ended wait for the ones before them; this many are under way or waiting.
  const auto window = 2 * static_cast<std::size_t>(std::max(options_.jobs, 1));
  const auto done = [](const Expansion& e) { return e.playing == WorldSnapshots::kNone; };
  while (!open.empty() || !playing.empty()) {
    while (!open.empty() && playing.size() < window && lanes.take(&open.front().start)) {
      playing.push_back(std::move(open.front()));
      open.pop_front();
      startExpansion(playing.back());
      if (done(playing.back())) lanes.giveBack(playing.back().start);
    }
    if (!std::all_of(playing.begin(), playing.end(), done)) {
      const WorldSnapshots::Collected report = snapshots_->collect();
      const auto it = std::find_if(playing.begin(), playing.end(),
                                   [&](const Expansion& e) { return e.playing == report.from; });
      takeReport(*it, report.report);
      if (done(*it)) lanes.giveBack(it->start);
    }
    // Taken in the order the states were found: numbers and moves as one state at a time gives.
    while (!playing.empty() && done(playing.front())) {
      if (!commit(playing.front(), space, open, error)) return false;
      playing.pop_front();
    }
  }
  return true;
}

void Search::startExpansion(Expansion& expansion) {
  expansion.moves = movesFrom(expansion.node, false);
  // A state kept past the snapshots' room is played again from the start, once.
  expansion.makingWorld = expansion.node.snapshot == WorldSnapshots::kNone;
  if (!expansion.makingWorld) {
    orderNext(expansion);
    return;
  }
  snapshots_->order(expansion.start, expansion.node.path);
  expansion.playing = expansion.start;
}

void Search::orderNext(Expansion& expansion) {
  const std::size_t next = expansion.children.size();
  if (next == expansion.moves.size()) {
    expansion.playing = WorldSnapshots::kNone;
    return;
  }
  const Node& node = expansion.node;
  expansion.playing = node.snapshot != WorldSnapshots::kNone ? node.snapshot : expansion.start;
  orderMove(node, expansion.moves[next], next + 1 == expansion.moves.size(), expansion.start);
}

void Search::takeReport(Expansion& expansion, const MoveReport& report) {
  if (expansion.makingWorld) {
    expansion.makingWorld = false;
    expansion.node.snapshot = report.snapshot;
    orderNext(expansion);
    return;
  }
  const std::size_t move = expansion.children.size();
  expansion.children.push_back(
      childOf(expansion.node, expansion.moves[move], move + 1 == expansion.moves.size(), report));
  // A move that fails ends the search once the states before this one are taken.
  if (!expansion.children.back().error.empty()) {
    expansion.playing = WorldSnapshots::kNone;
    return;
  }
  orderNext(expansion);
}

bool Search::commit(Expansion& expansion, StateSpace* space, std::deque<Expansion>& open,
                    std::string* error) {
  const Node& node = expansion.node;
  for (std::size_t i = 0; i < expansion.children.size(); ++i) {
    Child& child = expansion.children[i];
    if (!child.error.empty()) {
      result_.error = child.error;
      if (error) *error = child.error;
      return false;
    }
    if (child.outcome != MoveOutcome::Played) {
      snapshots_->release(child.snapshot);
      continue;
    }
    StateSpace::Move move{expansion.moves[i], StateSpace::kFinished, node.lives - child.lives};
    if (child.lives == 0) {
      move.to = StateSpace::kLastLifeLost;
    } else if (child.hooksLeft > 0) {
      const StateSpace::Added added = space->add(child.key, child.path, child.lives);
      move.to = added.state;
      if (added.fresh) {
        if (static_cast<int>(space->states().size()) > options_.maxStates) {
          if (error) *error = "over " + std::to_string(options_.maxStates) + " states";
          return false;
        }
        open.emplace_back(added.state, Node{child.path, child.lives, child.present, child.snapshot});
        child.snapshot = WorldSnapshots::kNone;
      }
    }
    space->addMove(expansion.state, move);
    snapshots_->release(child.snapshot);
  }
  snapshots_->release(node.snapshot);
  return true;
}

}  // namespace content
