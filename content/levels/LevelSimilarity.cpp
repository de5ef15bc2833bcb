#include "content/levels/LevelSimilarity.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace content {

namespace {

// The eight symmetries of the square on x and y; z stays.
Node turned(const Node& n, int symmetry) {
  Node out = n;
  if (symmetry & 1) out.x = -out.x;
  if (symmetry & 2) out.y = -out.y;
  if (symmetry & 4) std::swap(out.x, out.y);
  return out;
}

using Key = std::array<int, 3>;
Key key(const Node& n) { return {n.x, n.y, n.z}; }

// A hook's shape without its place: what must agree for two hooks to be the same hook.
using Shape = std::tuple<Key, int, Key, std::vector<Key>>;

Shape shapeOf(const HookSource& hook, int symmetry) {
  std::vector<Key> holes;
  for (const Node& hole : hook.holes) holes.push_back(key(turned(hole, symmetry)));
  std::sort(holes.begin(), holes.end());
  return {key(turned(hook.direction, symmetry)), hook.length, key(turned(hook.barb, symmetry)),
          holes};
}

}  // namespace

HookOverlap compareHooks(const LevelSource& a, const LevelSource& b) {
  HookOverlap best;
  best.smaller = static_cast<int>(std::min(a.hooks.size(), b.hooks.size()));
  std::multimap<Shape, Node> others;
  for (const HookSource& hook : b.hooks) others.emplace(shapeOf(hook, 0), hook.end);
  for (int symmetry = 0; symmetry < 8; ++symmetry) {
    // Each pair of hooks of one shape votes for the shift that lays one on the other.
    std::map<Key, int> votes;
    for (const HookSource& hook : a.hooks) {
      const Node end = turned(hook.end, symmetry);
      auto [from, to] = others.equal_range(shapeOf(hook, symmetry));
      for (auto it = from; it != to; ++it) {
        const int count = ++votes[key(it->second - end)];
        best.shared = std::max(best.shared, count);
      }
    }
  }
  best.shared = std::min(best.shared, best.smaller);
  return best;
}

std::vector<ClonePair> findClonePairs(const std::vector<NamedLevel>& levels, int minHooks,
                                      double minShare) {
  std::vector<ClonePair> pairs;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (static_cast<int>(levels[i].source.hooks.size()) < minHooks) continue;
    for (std::size_t j = i + 1; j < levels.size(); ++j) {
      if (static_cast<int>(levels[j].source.hooks.size()) < minHooks) continue;
      const HookOverlap overlap = compareHooks(levels[i].source, levels[j].source);
      if (overlap.share() >= minShare) pairs.push_back({levels[i].name, levels[j].name, overlap});
    }
  }
  return pairs;
}

}  // namespace content
