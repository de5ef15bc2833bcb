/*
 * Records, per button, which hooks its tap at the start sent, and answers from that table whether
 * a move just played was forced or a tap can be skipped. learnReach has to come first: a button
 * without a record gets false from both questions, so its moves are searched as usual.
 */
#include "content/solver/SafeMoves.hpp"

#include <cstddef>
#include <utility>

namespace content {

void SafeMoves::learnReach(int button, bool starter, std::vector<bool> sent) {
  const auto index = static_cast<std::size_t>(button);
  if (reach_.size() <= index) reach_.resize(index + 1);
  // The braces evaluate left to right, so `known` is read before `sent` is moved from.
  reach_[index] = {starter, !sent.empty(), std::move(sent)};
}

bool SafeMoves::forced(int button, const std::vector<bool>& before,
                       const std::vector<bool>& after) const {
  const auto index = static_cast<std::size_t>(button);
  if (index >= reach_.size() || !reach_[index].starter) return false;
  bool removedAny = false;
  for (std::size_t hook = 0; hook < before.size(); ++hook) {
    if (!before[hook] || after[hook]) continue;
    removedAny = true;
    for (std::size_t other = 0; other < reach_.size(); ++other) {
      if (other == index || !reach_[other].starter) continue;
      // An unknown reach counts as reaching the hook.
      if (!reach_[other].known || reach_[other].sent[hook]) return false;
    }
  }
  return removedAny;
}

bool SafeMoves::sendsNothing(int button, const std::vector<bool>& present) const {
  const auto index = static_cast<std::size_t>(button);
  if (index >= reach_.size() || !reach_[index].starter || !reach_[index].known) return false;
  for (std::size_t hook = 0; hook < present.size(); ++hook)
    if (present[hook] && reach_[index].sent[hook]) return false;
  return true;
}

}  // namespace content
