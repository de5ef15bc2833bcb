/*
 * Generates the text of a random level: hooks are laid out on a grid first, then buttons, antennas
 * and switchers are placed and joined to them with cables. All steps share one random generator
 * and one set of occupied nodes, so the order of calls decides the result for a seed. Nothing is
 * undone: the first piece that cannot be placed ends the build with no level, and the caller is
 * expected to try another seed. Wiring text gathers separately, because it has to follow the hook
 * lines.
 */
#include "content/generator/RandomLevel.hpp"

#include <algorithm>
#include <array>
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
// Hooks take z from -1 to 3, so the button plane at -3 and the far plane at 4 never meet them.
constexpr int kHookNearZ = -1;
constexpr int kButtonReach = 4;
constexpr int kButtonZ = -3;
constexpr int kFarZ = 4;
// Lengths count the elements after the end node: a hook of length 2 occupies three nodes, more
// with a barb.
constexpr int kShortestHook = 2;
constexpr int kLongestHook = 4;
// Limits the random draws for one hook or one free node, so a crowded grid leads to failure and
// not to an endless loop.
constexpr int kPlaceTries = 60;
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

// A hook as a run of nodes from its end along dir, with an optional barb beside the last element.
// With end (0,0,0), dir +x, length 3 and barb +y it occupies (0,0,0) to (3,0,0) and (3,1,0).
struct PlacedHook {
  std::string id;
  Node end{0};
  Node dir{0};
  int length = 0;
  // A unit direction from the last element; all zeros means there is no barb.
  Node barb{0};
  // Offsets from the end node, not positions, which is also how they are written out.
  std::vector<Node> holes;
  // Index 0 is the end node and stays unused, since cables go to elements 1 to length.
  std::vector<bool> contacted;  // per element: a cable ends there already

  Node element(int k) const { return end + dir * k; }
  std::vector<Node> nodes() const {
    std::vector<Node> out{end};
    for (int k = 1; k <= length; ++k) out.push_back(element(k));
    if (barb != Node(0)) out.push_back(element(length) + barb);
    for (const Node& h : holes) out.push_back(end + h);
    return out;
  }
  // The line a barb sweeps as the hook leaves, back to the end's plane.
  std::vector<Node> sweep() const {
    std::vector<Node> out;
    if (barb == Node(0)) return out;
    // Starts one short of the barb's own node, which is already occupied. The hook in the example
    // above sweeps (2,1,0), (1,1,0) and (0,1,0).
    for (int k = length - 1; k >= 0; --k) out.push_back(element(k) + barb);
    return out;
  }
};

// Good for one build only: the occupied nodes, hooks and wiring text are never cleared.
class RandomLevel {
 public:
  RandomLevel(const LevelMix& mix, std::uint32_t seed) : mix_(mix), rng_(seed) {}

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

  // The coordinates are copied into an array because std::set needs keys it can order.
  bool free(const Node& n) const { return !taken_.count({n.x, n.y, n.z}); }
  void take(const Node& n) { taken_.insert({n.x, n.y, n.z}); }
  static bool inHookBox(const Node& n) {
    return std::abs(n.x) <= kHookReach && std::abs(n.y) <= kHookReach && n.z >= kHookNearZ &&
           n.z <= kHookReach;
  }

  // A hook through `through` (along `axis` when given), or anywhere; false when none fits.
  bool placeHook(bool barbed, const Node* through, const Node* axis, PlacedHook* out) {
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
      PlacedHook h;
      h.id = "H" + std::to_string(hooks_.size() + 1);
      // A given axis fixes the line but not the way along it, so a coin decides between the two.
      h.dir = axis ? (chance(0.5) ? *axis : -*axis) : anyDirection();
      h.length = between(kShortestHook, kLongestHook);
      if (through) {
        // Steps back from the wanted node so that it falls on an element and never on the end.
        // With through (0,2,0), dir +x and a step of 2, the end is (-2,2,0).
        h.end = *through - h.dir * between(1, h.length);
      } else {
        h.end = {between(-kHookReach, kHookReach), between(-kHookReach, kHookReach),
                 between(kHookNearZ, kHookReach)};
      }
      if (barbed) h.barb = sideOf(h.dir);
      // All nodes are tested before any is taken, so a rejected attempt leaves no marks in the
      // set.
      const std::vector<Node> nodes = h.nodes();
      if (!std::all_of(nodes.begin(), nodes.end(), [&](const Node& n) { return inHookBox(n) && free(n); }))
        continue;
      for (const Node& n : nodes) take(n);
      h.contacted.assign(static_cast<std::size_t>(h.length + 1), false);
      *out = h;
      return true;
    }
    return false;
  }

  bool placeHooks() {
    // Hooks that carry a ring's chain are placed last; both loops index the same barbed list, the
    // second from plain on.
    const int plain = mix_.hooks - mix_.rings;
    std::vector<bool> barbed(static_cast<std::size_t>(mix_.hooks), false);
    std::fill_n(barbed.begin(), mix_.barbs, true);
    // The first hook is left out of the shuffle, so it has a barb whenever the mix has any. The
    // second hook then already has a sweep to cross.
    std::shuffle(barbed.begin() + 1, barbed.end(), rng_);
    for (int i = 0; i < plain; ++i) {
      std::vector<Node> sweeps;
      for (const PlacedHook& h : hooks_)
        for (const Node& n : h.sweep()) sweeps.push_back(n);
      const bool cross = !sweeps.empty() && chance(kCrossing);
      const Node at = cross ? sweeps[static_cast<std::size_t>(pick(static_cast<int>(sweeps.size())))] : Node(0);
      PlacedHook h;
      // Another hook may already stand on this node of the sweep, and then the layout is given up.
      if (cross && !free(at)) return false;
      if (!placeHook(barbed[static_cast<std::size_t>(i)], cross ? &at : nullptr, nullptr, &h)) return false;
      hooks_.push_back(h);
    }
    // Each ring stands on a hook already placed; a new hook's chain runs through it.
    for (int r = 0; r < mix_.rings; ++r) {
      // This reference points into hooks_, so it must not be used after the push_back below, which
      // can move the elements.
      PlacedHook& holder = hooks_[static_cast<std::size_t>(pick(static_cast<int>(hooks_.size())))];
      const Node side = sideOf(holder.dir);
      // The ring sits beside one of the holder's elements. With end (0,0,0), dir +x, side +y and a
      // step of 2 it is at (2,1,0), and the chain through it runs along z.
      const Node offset = holder.dir * between(1, holder.length) + side;
      const Node ring = holder.end + offset;
      if (!inHookBox(ring) || !free(ring)) return false;
      const Node axis = cross(holder.dir, side);
      holder.holes.push_back(offset);
      PlacedHook h;
      // The ring's node must still be free here, because the new hook has to occupy it with one of
      // its own elements.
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

  // A cable from `from` (a button or antenna node, named `fromId`) to a free element of `hook`,
  // along x and y in `from`'s plane and then along z; false when every way meets another piece.
  bool cableTo(const std::string& fromId, const Node& from, PlacedHook& hook) {
    std::vector<int> elements;
    // A cable ends on an element of its own, so a hook can take at most as many cables as its
    // length.
    for (int k = 1; k <= hook.length; ++k)
      if (!hook.contacted[static_cast<std::size_t>(k)]) elements.push_back(k);
    if (elements.empty()) return false;
    const int k = elements[static_cast<std::size_t>(pick(static_cast<int>(elements.size())))];
    const Node to = hook.element(k);
    // Two ways round are tried. From (0,0,-3) to (2,1,1), x first bends at (2,0,-3) and (2,1,-3),
    // then runs along z to the element; y first bends at (0,1,-3) instead.
    for (bool xFirst : {true, false}) {
      const Node corner = xFirst ? Node{to.x, from.y, from.z} : Node{from.x, to.y, from.z};
      std::vector<Node> middle;
      // When the two nodes already line up in x or y, some bends coincide with the start or with
      // each other and are left out.
      for (const Node& p : {corner, Node{to.x, to.y, from.z}})
        if (p != from && p != to && (middle.empty() || middle.back() != p)) middle.push_back(p);
      if (!std::all_of(middle.begin(), middle.end(), [&](const Node& p) { return free(p); })) continue;
      wiring_ << "cable " << fromId;
      for (const Node& p : middle) {
        take(p);
        wiring_ << ' ' << pointText(p);
      }
      wiring_ << ' ' << hook.id << ':' << k << '\n';
      // Marked at once so that a later cable to this hook picks another element.
      hook.contacted[static_cast<std::size_t>(k)] = true;
      return true;
    }
    return false;
  }

  // A cable between two nodes of one plane (a starter and what it feeds).
  bool cableBetween(const std::string& fromId, const Node& from, const std::string& toId, const Node& to) {
    for (const Node& corner : {Node{to.x, from.y, from.z}, Node{from.x, to.y, from.z}}) {
      // Nodes that share x or y need no bend: the corner is then one of the two ends, which are
      // occupied already and would fail the test for free.
      const bool straight = corner == from || corner == to;
      if (!straight && !free(corner)) continue;
      if (!straight) take(corner);
      wiring_ << "cable " << fromId << (straight ? "" : " " + pointText(corner)) << ' ' << toId << '\n';
      return true;
    }
    return false;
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

  // Switchers, channels and perspective pairs lead to unreached hooks first, plain starters take
  // the hooks left over, and turners come last. Every hook thus gets at least one cable.
  bool wire() {
    for (int i = 0; i < static_cast<int>(hooks_.size()); ++i) unreached_.push_back(i);
    std::shuffle(unreached_.begin(), unreached_.end(), rng_);
    int buttons = 0;
    // One counter serves all prefixes, so numbers never repeat: s1, w2, s3. The first id asked for
    // is always a starter, so every wired level has an s1, which the proposer's temporary solution
    // line names.
    const auto nextId = [&](const char* prefix) { return prefix + std::to_string(++buttons); };
    Node at, to;
    for (int s = 0; s < mix_.switchers; ++s) {
      const std::string starter = nextId("s"), id = nextId("w");
      if (!button("starter", starter, &at)) return false;
      // The switcher's arm turns a quarter at a time round its node; two of the four places
      // where it can point lead on to hooks.
      to = freeNode(kButtonZ, kButtonReach - 1);
      // The centre is drawn with a reach of one less, so its four neighbours still lie within the
      // button plane's reach.
      std::array<Node, 4> arms{to + Node{1, 0, 0}, to + Node{0, 1, 0}, to + Node{-1, 0, 0}, to + Node{0, -1, 0}};
      if (!placed(to) || !std::all_of(arms.begin(), arms.end(), [&](const Node& n) { return free(n); }))
        return false;
      take(to);
      // All four places are reserved, although only two get cables, because the arm turns through
      // each of them.
      for (const Node& arm : arms) take(arm);
      wiring_ << "switcher " << id << ' ' << nodeText(to) << " -z 0,0,0 1,0,0\n";
      if (!cableBetween(starter, at, id, to)) return false;
      // Shuffling makes the first two a random pair, either opposite or next to each other.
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
      // Counts from 1 because the input is one of the antennas: a count of 3 gives one input and
      // two outputs.
      for (int a = 1; a < count; ++a) {
        const std::string output = nextId(prefix);
        if (!antenna(kind, output, kButtonZ, kButtonReach, &to) || !cableTo(output, to, nextTarget())) return false;
      }
    }
    // Each pair has a near antenna in the button plane, fed by a starter, and a far one behind the
    // hooks whose cable runs forward to one of them.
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
      // Turners prefer hooks with a barb. Without any, every hook is reached by now, so nextTarget
      // picks one at random.
      PlacedHook& hook = barbed.empty() ? nextTarget()
                                        : hooks_[static_cast<std::size_t>(barbed[static_cast<std::size_t>(
                                              pick(static_cast<int>(barbed.size())))])];
      const std::string id = nextId("t");
      if (!button("turner", id, &at) || !cableTo(id, at, hook)) return false;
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

  // A reference, so the mix has to outlive this object; randomLevelBody creates and uses the
  // object within one expression.
  const LevelMix& mix_;
  std::mt19937 rng_;
  std::set<std::array<int, 3>> taken_;
  std::vector<PlacedHook> hooks_;
  // Indices and not pointers, in shuffled order and used up from the back.
  std::vector<int> unreached_;
  std::ostringstream wiring_;
};

}  // namespace

std::optional<std::string> randomLevelBody(const LevelMix& mix, std::uint32_t seed) {
  return RandomLevel(mix, seed).build();
}

}  // namespace content
