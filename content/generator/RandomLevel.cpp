#include "content/generator/RandomLevel.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "content/levels/LevelSource.hpp"

namespace content {

namespace {

// Hooks stay in this box; buttons and the antennas they feed lie in the plane in front of it,
// far perspective antennas in the plane behind it.
constexpr int kHookReach = 3;
// Ten hooks and more get one step more each way (the view still takes the sculpture in).
constexpr int kBigLevel = 10;
constexpr int kHookNearZ = -1;
constexpr int kButtonReach = 4;
constexpr int kButtonZ = -3;
constexpr int kFarZ = 4;
constexpr int kShortestHook = 2;
constexpr int kLongestHook = 4;
constexpr int kPlaceTries = 60;
// A turn of a cable counts as this many steps: cables run straight where they can.
constexpr int kTurnCost = 4;
// How often a new hook is laid across the sweep of a barb already placed.
constexpr double kCrossing = 0.75;

const std::array<Node, 6> kDirections{Node{1, 0, 0}, Node{-1, 0, 0}, Node{0, 1, 0},
                                      Node{0, -1, 0}, Node{0, 0, 1},  Node{0, 0, -1}};

// For two perpendicular unit directions this gives the third axis: x and y give (0, 0, 1).
Node cross(const Node& a, const Node& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Works for unit directions along an axis only, where the sum of the coordinates is the sign: (0,
// -1, 0) gives "-y".
std::string dirText(const Node& d) {
  return std::string(d.x + d.y + d.z > 0 ? "+" : "-") + (d.x ? "x" : d.y ? "y" : "z");
}
std::string nodeText(const Node& n) {
  return std::to_string(n.x) + ' ' + std::to_string(n.y) + ' ' + std::to_string(n.z);
}
// Points inside a line are joined by commas to stay one word; a piece's own position uses spaces,
// as in nodeText.
std::string pointText(const Node& n) {
  return std::to_string(n.x) + ',' + std::to_string(n.y) + ',' + std::to_string(n.z);
}

struct PlacedHook {
  std::string id;
  Node end{0};
  Node dir{0};
  int length = 0;
  Node barb{0};
  std::vector<Node> holes;
  std::vector<bool> contacted;  // per element: a cable ends there already
  bool barbHeld = false;        // a turner's cable ends on the barb

  Node element(int k) const { return end + dir * k; }
  std::vector<Node> nodes() const {
    std::vector<Node> out{end};
    for (int k = 1; k <= length; ++k) out.push_back(element(k));
    if (barb != Node(0)) out.push_back(element(length) + barb);
    for (const Node& h : holes) out.push_back(end + h);
    return out;
  }
  Node plate() const { return end - dir; }
  Node barbNode() const { return element(length) + barb; }
  // The line a barb sweeps as the hook leaves, back to the end's plane.
  std::vector<Node> sweep() const {
    std::vector<Node> out;
    if (barb == Node(0)) return out;
    for (int k = length - 1; k >= 0; --k) out.push_back(element(k) + barb);
    return out;
  }
};

class RandomLevel {
 public:
  RandomLevel(const LevelMix& mix, std::uint32_t seed)
      : mix_(mix), rng_(seed), reach_(mix.hooks >= kBigLevel ? kHookReach + 1 : kHookReach) {}

  std::optional<std::string> build() {
    // Hooks come first because the cables need elements to end on.
    if (!placeHooks() || !wire()) return std::nullopt;
    std::ostringstream text;
    for (const PlacedHook& h : hooks_) {
      text << "hook " << h.id << ' ' << nodeText(h.end) << ' ' << dirText(h.dir) << ' ' << h.length;
      if (h.barb != Node(0)) text << " barb " << dirText(h.barb);
      for (const Node& hole : h.holes) text << " hole " << pointText(hole);
      text << '\n';
    }
    // Backers are drawn after the wiring but written before it, so moving this call would change
    // the levels that seeds give.
    shareBackers(text);
    text << '\n' << wiring_.str();
    return text.str();
  }

 private:
  // n must be above zero; callers check for empty lists or rely on the limits of the mix.
  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  // Both ends are included: between(2, 4) gives 2, 3 or 4.
  int between(int low, int high) { return low + pick(high - low + 1); }
  bool chance(double p) { return static_cast<double>(rng_() % 1000) < p * 1000; }
  Node anyDirection() { return kDirections[static_cast<std::size_t>(pick(6))]; }
  Node sideOf(const Node& dir) {
    // Draws until the dot product is zero, which holds for four of the six directions.
    for (;;) {
      const Node side = anyDirection();
      if (side.x * dir.x + side.y * dir.y + side.z * dir.z == 0) return side;
    }
  }

  bool free(const Node& n) const { return !taken_.count({n.x, n.y, n.z}); }
  void take(const Node& n) { taken_.insert({n.x, n.y, n.z}); }
  bool inHookBox(const Node& n) const {
    return std::abs(n.x) <= reach_ && std::abs(n.y) <= reach_ && n.z >= kHookNearZ && n.z <= reach_;
  }

  // A hook through `through` (along `axis` when given), or anywhere; false when none fits.
  bool placeHook(bool barbed, const Node* through, const Node* axis, PlacedHook* out) {
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
      PlacedHook h;
      h.id = "H" + std::to_string(hooks_.size() + 1);
      h.dir = axis ? (chance(0.5) ? *axis : -*axis) : anyDirection();
      h.length = between(kShortestHook, kLongestHook);
      if (through) {
        h.end = *through - h.dir * between(1, h.length);
      } else {
        h.end = {between(-reach_, reach_), between(-reach_, reach_), between(kHookNearZ, reach_)};
      }
      if (barbed) h.barb = sideOf(h.dir);
      const std::vector<Node> nodes = h.nodes();
      if (!std::all_of(nodes.begin(), nodes.end(), [&](const Node& n) { return inHookBox(n) && free(n); }) ||
          !free(h.plate()))
        continue;
      for (const Node& n : nodes) take(n);
      // Room for its first back-plate, just behind the end: no cable runs there.
      take(h.plate());
      h.contacted.assign(static_cast<std::size_t>(h.length + 1), false);
      *out = h;
      return true;
    }
    return false;
  }

  bool placeHooks() {
    const int plain = mix_.hooks - mix_.rings;
    std::vector<bool> barbed(static_cast<std::size_t>(mix_.hooks), false);
    std::fill_n(barbed.begin(), mix_.barbs, true);
    std::shuffle(barbed.begin() + 1, barbed.end(), rng_);
    for (int i = 0; i < plain; ++i) {
      // Across a sweep that no hook lies across yet.
      std::vector<Node> sweeps;
      for (const PlacedHook& h : hooks_)
        for (const Node& n : h.sweep())
          if (free(n)) sweeps.push_back(n);
      const bool cross = !sweeps.empty() && chance(kCrossing);
      const Node at = cross ? sweeps[static_cast<std::size_t>(pick(static_cast<int>(sweeps.size())))] : Node(0);
      PlacedHook h;
      if (!placeHook(barbed[static_cast<std::size_t>(i)], cross ? &at : nullptr, nullptr, &h)) return false;
      hooks_.push_back(h);
    }
    // Each ring stands on a hook already placed; a new hook's chain runs through it.
    for (int r = 0; r < mix_.rings; ++r) {
      PlacedHook& holder = hooks_[static_cast<std::size_t>(pick(static_cast<int>(hooks_.size())))];
      const Node side = sideOf(holder.dir);
      const Node offset = holder.dir * between(1, holder.length) + side;
      const Node ring = holder.end + offset;
      if (!inHookBox(ring) || !free(ring)) return false;
      const Node axis = cross(holder.dir, side);
      holder.holes.push_back(offset);
      PlacedHook h;
      if (!placeHook(barbed[static_cast<std::size_t>(plain + r)], &ring, &axis, &h)) return false;
      take(ring);
      hooks_.push_back(h);
    }
    return true;
  }

  Node freeNode(int z, int reach) {
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
      const Node n{between(-reach, reach), between(-reach, reach), z};
      if (free(n)) return n;
    }
    // No free node was found. 40 lies far outside every plane's reach, so it can stand for
    // failure; callers must test it with placed before taking the node.
    return Node(kButtonReach * 10);
  }
  static bool placed(const Node& n) { return n != Node(kButtonReach * 10); }

  static bool inCableBox(const Node& n) {
    return std::abs(n.x) <= kButtonReach && std::abs(n.y) <= kButtonReach && n.z >= kButtonZ && n.z <= kFarZ;
  }

  // The corners of a cable from `from` to `to` along grid lines over free nodes only (its ends
  // left out), few turns first, then short: so it crosses no cable and runs over no piece it does
  // not connect. Empty when there is none.
  std::vector<Node> route(const Node& from, const Node& to) const {
    using Place = std::array<int, 4>;  // x, y, z, the direction it came in by
    std::map<Place, int> cost;
    std::map<Place, Place> cameFrom;
    std::priority_queue<std::pair<int, Place>, std::vector<std::pair<int, Place>>, std::greater<>> open;
    const auto at = [](const Place& p) { return Node{p[0], p[1], p[2]}; };
    for (int d = 0; d < 6; ++d) {
      const Place start{from.x, from.y, from.z, d};
      cost[start] = 0;
      open.emplace(0, start);
    }
    while (!open.empty()) {
      const auto [c, p] = open.top();
      open.pop();
      if (c != cost[p]) continue;
      if (at(p) == to) {
        std::vector<Node> corners{to};
        for (Place q = p; at(q) != from; q = cameFrom[q])
          if (cameFrom[q][3] != q[3] || at(cameFrom[q]) == from) corners.push_back(at(cameFrom[q]));
        std::reverse(corners.begin(), corners.end());
        return corners;
      }
      for (int d = 0; d < 6; ++d) {
        const Node n = at(p) + kDirections[static_cast<std::size_t>(d)];
        if (!inCableBox(n) || (n != to && !free(n))) continue;
        const Place q{n.x, n.y, n.z, d};
        const int next = c + 1 + (d != p[3] && at(p) != from ? kTurnCost : 0);
        const auto known = cost.find(q);
        if (known != cost.end() && known->second <= next) continue;
        cost[q] = next;
        cameFrom[q] = p;
        open.emplace(next, q);
      }
    }
    return {};
  }

  // Writes a cable from `fromId` at `from` to `to` (written as `toText`) when a route is free,
  // and takes the nodes it runs over.
  bool lay(const std::string& fromId, const Node& from, const Node& to, const std::string& toText) {
    const std::vector<Node> corners = route(from, to);
    if (corners.empty()) return false;
    wiring_ << "cable " << fromId;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
      const Node step = corners[i + 1] - corners[i];
      const int along = std::abs(step.x) + std::abs(step.y) + std::abs(step.z);
      for (int k = 1; k < along || (k == along && i + 2 < corners.size()); ++k) take(corners[i] + step / along * k);
      if (i > 0) wiring_ << ' ' << pointText(corners[i]);
    }
    wiring_ << ' ' << toText << '\n';
    return true;
  }

  // A cable from `from` (a button or antenna node, named `fromId`) to a free element of `hook`.
  bool cableTo(const std::string& fromId, const Node& from, PlacedHook& hook) {
    std::vector<int> elements;
    for (int k = 1; k <= hook.length; ++k)
      if (!hook.contacted[static_cast<std::size_t>(k)]) elements.push_back(k);
    std::shuffle(elements.begin(), elements.end(), rng_);
    for (int k : elements)
      if (lay(fromId, from, hook.element(k), hook.id + ':' + std::to_string(k))) {
        hook.contacted[static_cast<std::size_t>(k)] = true;
        return true;
      }
    return false;
  }

  // A cable from a turner to the barb of `hook`: the turner reaches the hook through its barb
  // until the first turn takes the barb off the cable's node, and holds it slanted for good.
  bool cableToBarb(const std::string& fromId, const Node& from, PlacedHook& hook) {
    if (hook.barb == Node(0) || hook.barbHeld) return false;
    if (!lay(fromId, from, hook.barbNode(), pointText(hook.barbNode()))) return false;
    hook.barbHeld = true;
    return true;
  }

  // A cable between two pieces (a starter and what it feeds).
  bool cableBetween(const std::string& fromId, const Node& from, const std::string& toId, const Node& to) {
    return lay(fromId, from, to, toId);
  }

  bool button(const char* kind, const std::string& id, Node* at) {
    *at = freeNode(kButtonZ, kButtonReach);
    // On failure the caller's node already holds the far-off value, so it must not be used.
    if (!placed(*at)) return false;
    take(*at);
    wiring_ << kind << ' ' << id << ' ' << nodeText(*at) << " -z\n";
    return true;
  }

  bool antenna(const char* kind, const std::string& id, int z, int reach, Node* at) {
    *at = freeNode(z, reach);
    if (!placed(*at)) return false;
    take(*at);
    wiring_ << "antenna " << id << ' ' << kind << ' ' << nodeText(*at) << '\n';
    return true;
  }

  // The next hook no button reaches yet, or any hook once all are reached.
  PlacedHook& nextTarget() {
    // A hook leaves the list before its cable is laid. That is fine because a failed cable ends
    // the whole build.
    if (!unreached_.empty()) {
      const int i = unreached_.back();
      unreached_.pop_back();
      return hooks_[static_cast<std::size_t>(i)];
    }
    return hooks_[static_cast<std::size_t>(pick(static_cast<int>(hooks_.size())))];
  }

  bool wire() {
    for (int i = 0; i < static_cast<int>(hooks_.size()); ++i) unreached_.push_back(i);
    std::shuffle(unreached_.begin(), unreached_.end(), rng_);
    int buttons = 0;
    const auto nextId = [&](const char* prefix) { return prefix + std::to_string(++buttons); };
    Node at, to;
    for (int s = 0; s < mix_.switchers; ++s) {
      const std::string starter = nextId("s"), id = nextId("w");
      if (!button("starter", starter, &at)) return false;
      // The switcher's arm turns a quarter at a time round its node; two of the four places
      // where it can point lead on to hooks.
      to = freeNode(kButtonZ, kButtonReach - 1);
      std::array<Node, 4> arms{to + Node{1, 0, 0}, to + Node{0, 1, 0}, to + Node{-1, 0, 0}, to + Node{0, -1, 0}};
      if (!placed(to) || !std::all_of(arms.begin(), arms.end(), [&](const Node& n) { return free(n); }))
        return false;
      take(to);
      for (const Node& arm : arms) take(arm);
      wiring_ << "switcher " << id << ' ' << nodeText(to) << " -z 0,0,0 1,0,0\n";
      if (!cableBetween(starter, at, id, to)) return false;
      std::shuffle(arms.begin(), arms.end(), rng_);
      for (int a = 0; a < 2; ++a)
        if (!cableTo(pointText(arms[static_cast<std::size_t>(a)]), arms[static_cast<std::size_t>(a)], nextTarget()))
          return false;
    }
    struct Channel {
      const char* kind;
      int count;
      const char* prefix;
    };
    for (const Channel& channel : {Channel{"Zero", mix_.zero, "z"}, Channel{"One", mix_.one, "o"},
                                   Channel{"Two", mix_.two, "d"}}) {
      const auto& [kind, count, prefix] = channel;
      if (count == 0) continue;
      const std::string starter = nextId("s"), input = nextId(prefix);
      if (!button("starter", starter, &at) || !antenna(kind, input, kButtonZ, kButtonReach, &to) ||
          !cableBetween(starter, at, input, to))
        return false;
      for (int a = 1; a < count; ++a) {
        const std::string output = nextId(prefix);
        if (!antenna(kind, output, kButtonZ, kButtonReach, &to) || !cableTo(output, to, nextTarget())) return false;
      }
    }
    for (int p = 0; p < mix_.perspective / 2; ++p) {
      const std::string starter = nextId("s"), near = nextId("n"), far = nextId("f");
      if (!button("starter", starter, &at) || !antenna("Perspective", near, kButtonZ, kButtonReach, &to) ||
          !cableBetween(starter, at, near, to) || !antenna("Perspective", far, kFarZ, kHookReach, &to) ||
          !cableTo(far, to, nextTarget()))
        return false;
    }
    while (!unreached_.empty()) {
      const std::string id = nextId("s");
      if (!button("starter", id, &at) || !cableTo(id, at, nextTarget())) return false;
    }
    for (int t = 0; t < mix_.turners; ++t) {
      std::vector<int> barbed;
      for (int i = 0; i < static_cast<int>(hooks_.size()); ++i)
        if (hooks_[static_cast<std::size_t>(i)].barb != Node(0)) barbed.push_back(i);
      std::shuffle(barbed.begin(), barbed.end(), rng_);
      const std::string id = nextId("t");
      if (!button("turner", id, &at)) return false;
      // A turner that holds a barb turns another hook too: the one it is there for.
      const bool holds = t < mix_.held && !barbed.empty();
      if (holds && !cableToBarb(id, at, hooks_[static_cast<std::size_t>(barbed.front())])) return false;
      const std::size_t other = holds ? 1 : 0;
      PlacedHook& hook = barbed.size() > other ? hooks_[static_cast<std::size_t>(barbed[other])] : nextTarget();
      if (!cableTo(id, at, hook)) return false;
    }
    return true;
  }

  void shareBackers(std::ostringstream& text) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(hooks_.size()); ++i) order.push_back(i);
    // Neighbours in a shuffled order are paired, so no hook gets two backers: two backers use
    // places 0 and 1, then 2 and 3. The mix must have two hooks for each backer.
    std::shuffle(order.begin(), order.end(), rng_);
    for (int b = 0; b < mix_.backers; ++b)
      text << "backer " << hooks_[static_cast<std::size_t>(order[static_cast<std::size_t>(2 * b)])].id << ' '
           << hooks_[static_cast<std::size_t>(order[static_cast<std::size_t>(2 * b + 1)])].id << '\n';
  }

  const LevelMix& mix_;
  std::mt19937 rng_;
  std::set<std::array<int, 3>> taken_;
  std::vector<PlacedHook> hooks_;
  int reach_;
  // Indices and not pointers, in shuffled order and used up from the back.
  std::vector<int> unreached_;
  std::ostringstream wiring_;
};

}  // namespace

std::optional<std::string> randomLevelBody(const LevelMix& mix, std::uint32_t seed) {
  return RandomLevel(mix, seed).build();
}

}  // namespace content
