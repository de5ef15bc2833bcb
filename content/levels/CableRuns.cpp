/*
 * Finds the grid nodes where a cable passes, between its contacts, over a piece or another cable.
 * Pieces and cables are reduced to integer node keys; cableOverruns first gathers the piece nodes
 * and counts the cables at each node, then walks every cable again to report. The counts must be
 * complete first, since a cable may cross one listed later.
 */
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

// Ring and button cable offsets count from the hook's end or the button, but the barb from the
// last element: length 2 along +x from 0,0,0 puts it beside 2,0,0.
std::set<Key> pieceNodes(const LevelSource& level) {
  std::set<Key> nodes;
  for (const HookSource& h : level.hooks) {
    nodes.insert(key(h.end));
    for (int k = 1; k <= h.length; ++k) nodes.insert(key(h.end + h.direction * k));
    if (h.barb != Node(0)) nodes.insert(key(h.end + h.direction * h.length + h.barb));
    for (const Node& hole : h.holes) nodes.insert(key(h.end + hole));
  }
  for (const ButtonSource& b : level.buttons)
    for (const Node& p : b.cable) nodes.insert(key(b.at + p));
  for (const AntennaSource& a : level.antennas) nodes.insert(key(a.at));
  return nodes;
}

// The nodes a cable passes inside its segments, between its points (where it has no contact).
std::vector<Node> between(const CableSource& cable) {
  std::vector<Node> out;
  for (std::size_t i = 0; i + 1 < cable.points.size(); ++i) {
    const Node step = cable.points[i + 1] - cable.points[i];
    // The longest component is the segment's length in steps: 0,0,0 to 3,0,0 yields 1,0,0 and
    // 2,0,0. A repeated point gives 0, and the loop never divides by it.
    const int along = std::max({std::abs(step.x), std::abs(step.y), std::abs(step.z)});
    for (int k = 1; k < along; ++k) out.push_back(cable.points[i] + step / along * k);
  }
  return out;
}

}  // namespace

std::vector<std::string> cableOverruns(const LevelSource& level) {
  const std::set<Key> pieces = pieceNodes(level);
  std::map<Key, int> cablesAt;
  for (const CableSource& cable : level.cables) {
    // A set, so a cable meeting itself counts once and a count of 2 means another cable.
    std::set<Key> own;
    for (const Node& n : cable.points) own.insert(key(n));
    for (const Node& n : between(cable)) own.insert(key(n));
    for (const Key& k : own) ++cablesAt[k];
  }
  std::vector<std::string> faults;
  for (const CableSource& cable : level.cables)
    for (const Node& n : between(cable)) {
      const bool piece = pieces.count(key(n)) > 0;
      if (!piece && cablesAt[key(n)] < 2) continue;
      faults.push_back("line " + std::to_string(cable.line) + ": the cable runs over " +
                       (piece ? "a piece" : "another cable") + " at " + nodeText(n));
    }
  return faults;
}

}  // namespace content
