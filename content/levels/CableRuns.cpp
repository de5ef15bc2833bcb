#include "content/levels/CableRuns.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

namespace content {

namespace {

using Key = std::array<int, 3>;
Key key(const Node& n) { return {n.x, n.y, n.z}; }

std::string nodeText(const Node& n) {
  return std::to_string(n.x) + "," + std::to_string(n.y) + "," + std::to_string(n.z);
}

std::set<Key> pieceNodes(const LevelSource& level) {
  std::set<Key> nodes;
  for (const HookSource& h : level.hooks) {
    nodes.insert(key(h.end));
    nodes.insert(key(h.end - h.direction));
    for (int k = 1; k <= h.length; ++k) nodes.insert(key(h.end + h.direction * k));
    if (h.barb != Node(0)) nodes.insert(key(h.end + h.direction * h.length + h.barb));
    for (const Node& hole : h.holes) nodes.insert(key(h.end + hole));
  }
  for (const ButtonSource& b : level.buttons)
    for (const Node& p : b.cable) nodes.insert(key(b.at + p));
  for (const AntennaSource& a : level.antennas) nodes.insert(key(a.at));
  return nodes;
}

// Every node a cable passes, in order, its ends first and last.
std::vector<Node> passed(const CableSource& cable) {
  std::vector<Node> out{cable.points.front()};
  for (std::size_t i = 0; i + 1 < cable.points.size(); ++i) {
    const Node step = cable.points[i + 1] - cable.points[i];
    const int along = std::max({std::abs(step.x), std::abs(step.y), std::abs(step.z)});
    for (int k = 1; k <= along; ++k) out.push_back(cable.points[i] + step / std::max(along, 1) * k);
  }
  return out;
}

}  // namespace

std::vector<std::string> cableOverruns(const LevelSource& level) {
  const std::set<Key> pieces = pieceNodes(level);
  std::vector<std::vector<Node>> runs;
  std::map<Key, std::set<std::size_t>> cablesAt;
  for (const CableSource& cable : level.cables) {
    runs.push_back(passed(cable));
    for (const Node& n : runs.back()) cablesAt[key(n)].insert(runs.size() - 1);
  }
  std::vector<std::string> faults;
  for (std::size_t c = 0; c < runs.size(); ++c) {
    const std::vector<Node>& run = runs[c];
    for (std::size_t i = 1; i + 1 < run.size(); ++i) {
      const Key at = key(run[i]);
      const bool piece = pieces.count(at) > 0;
      if (!piece && cablesAt[at].size() < 2) continue;
      faults.push_back("line " + std::to_string(level.cables[c].line) + ": the cable runs over " +
                       (piece ? "a piece" : "another cable") + " at " + nodeText(run[i]));
    }
  }
  return faults;
}

}  // namespace content
