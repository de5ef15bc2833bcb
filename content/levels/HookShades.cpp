#include "content/levels/HookShades.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

#include "content/levels/HookNodes.hpp"

namespace content {

namespace {
// Nodes that share a face, an edge or a corner.
bool besides(const Node& a, const Node& b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && std::abs(a.z - b.z) <= 1;
}

bool touching(const std::vector<Node>& a, const std::vector<Node>& b) {
  return std::any_of(a.begin(), a.end(), [&](const Node& n) {
    return std::any_of(b.begin(), b.end(), [&](const Node& m) { return besides(n, m); });
  });
}
}  // namespace

std::vector<platform::Color> hookShades(const LevelSource& level) {
  std::vector<std::vector<Node>> nodes;
  for (const HookSource& hook : level.hooks) {
    nodes.push_back(hookNodes(hook));
    nodes.back().push_back(hook.end);
  }
  // Greedy, in source order: each hook takes the shade its earlier neighbours use least, and of
  // those the one the sculpture uses least, so every shade shows.
  std::vector<std::size_t> chosen(nodes.size());
  std::array<int, kHookShades.size()> overall{};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    std::array<int, kHookShades.size()> nearby{};
    for (std::size_t j = 0; j < i; ++j)
      if (touching(nodes[i], nodes[j])) ++nearby[chosen[j]];
    std::size_t best = 0;
    for (std::size_t c = 1; c < kHookShades.size(); ++c)
      if (std::tie(nearby[c], overall[c]) < std::tie(nearby[best], overall[best])) best = c;
    chosen[i] = best;
    ++overall[best];
  }
  std::vector<platform::Color> out;
  for (std::size_t c : chosen) out.push_back(kHookShades[c]);
  return out;
}

}  // namespace content
