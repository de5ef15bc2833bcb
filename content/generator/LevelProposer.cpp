#include "content/generator/LevelProposer.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "content/generator/RandomLevel.hpp"
#include "content/levels/LevelParser.hpp"

namespace content {

namespace {

bool meets(const LevelMeasure& m, const LevelTarget& t) {
  return m.decisions >= t.minDecisions && m.dead >= t.minDead &&
         m.losingFirstMoves >= t.minLosingFirstMoves && m.shortest >= t.minShortest &&
         m.shortest <= t.maxShortest;
}

using Key = std::array<int, 3>;

// Which hooks each hook waits for, ignoring turns: a hook leaves only after every hook with a
// node on its barb's sweep, or with its chain through its ring, is gone (bit j: hook j).
std::vector<unsigned> waitsOf(const LevelSource& level) {
  const auto key = [](const Node& p) { return Key{p.x, p.y, p.z}; };
  const std::size_t n = level.hooks.size();
  std::vector<std::set<Key>> nodes(n);
  for (std::size_t i = 0; i < n; ++i) {
    const HookSource& h = level.hooks[i];
    for (int k = 0; k <= h.length; ++k) nodes[i].insert(key(h.end + h.direction * k));
    if (h.barb != Node(0)) nodes[i].insert(key(h.end + h.direction * h.length + h.barb));
  }
  std::vector<unsigned> waits(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const HookSource& h = level.hooks[i];
    std::vector<Key> holds;
    if (h.barb != Node(0))
      for (int k = 0; k < h.length; ++k) holds.push_back(key(h.end + h.direction * k + h.barb));
    for (const Node& hole : h.holes) holds.push_back(key(h.end + hole));
    for (std::size_t j = 0; j < n; ++j)
      if (j != i && std::any_of(holds.begin(), holds.end(), [&](const Key& k) { return nodes[j].count(k) > 0; }))
        waits[i] |= 1u << j;
  }
  return waits;
}

// Hooks a turner's cable ends on (their chain or barb): a turn may free them.
unsigned turnedHooks(const LevelSource& level) {
  unsigned turned = 0;
  for (const CableSource& cable : level.cables) {
    const bool fromTurner = std::any_of(level.buttons.begin(), level.buttons.end(), [&](const ButtonSource& b) {
      return b.kind == ButtonKind::Turner && b.at == cable.points.front();
    });
    if (!fromTurner) continue;
    for (std::size_t i = 0; i < level.hooks.size(); ++i) {
      const HookSource& h = level.hooks[i];
      for (int k = 1; k <= h.length + 1; ++k)
        if (cable.points.back() == h.end + h.direction * std::min(k, h.length) + (k > h.length ? h.barb : Node(0)))
          turned |= 1u << i;
    }
  }
  return turned;
}

// Too loose: more sets of hooks that can be gone at once than `most` (the solver meets at least
// as many states); locked: the hooks cannot all go, even if every turned hook were free.
bool hopeless(const LevelSource& level, int most) {
  std::vector<unsigned> waits = waitsOf(level);
  const std::size_t n = waits.size();
  int sets = 0;
  for (unsigned gone = 0; gone < (1u << n); ++gone) {
    bool possible = true;
    for (std::size_t i = 0; i < n && possible; ++i)
      if ((gone >> i & 1u) && (waits[i] & ~gone) != 0) possible = false;
    if (possible && ++sets > most) return true;
  }
  const unsigned turned = turnedHooks(level);
  unsigned gone = 0;
  for (bool freed = true; freed;) {
    freed = false;
    for (std::size_t i = 0; i < n; ++i)
      if (!(gone >> i & 1u) && ((turned >> i & 1u) || (waits[i] & ~gone) == 0)) {
        gone |= 1u << i;
        freed = true;
      }
  }
  return gone != (1u << n) - 1;
}

bool repeats(const LevelSource& source, const std::vector<NamedLevel>& levels) {
  for (const NamedLevel& level : levels)
    if (!findClonePairs({{"", source}, level}).empty()) return true;
  return false;
}

// Each word brings its own leading space, so the result can follow "solution" directly.
std::string join(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += " " + w;
  return out;
}

}  // namespace

Proposals proposeLevels(const ProposalRequest& request) {
  Proposals out;
  while (out.tries < request.tries && static_cast<int>(out.candidates.size()) < request.count) {
    const int attempt = out.tries++;
    const std::uint32_t seed = request.seed * 7919u + static_cast<std::uint32_t>(attempt);
    const std::optional<std::string> body = randomLevelBody(request.mix, seed);
    if (!body) continue;
    const std::string name = "Candidate" + std::to_string(request.seed) + "_" + std::to_string(attempt);
    LevelSource source;
    try {
      // The solution line is written once the solver has found one.
      source = parseLevel(*body + "solution s1\n", name + ".level");
    } catch (const LevelSourceError&) {
      continue;
    }
    ++out.built;
    if (repeats(source, request.unlike)) {
      ++out.clones;
      continue;
    }
    if (hopeless(source, request.maxStates)) {
      ++out.hopeless;
      continue;
    }
    const CandidateProof proof = proveCandidate(source, request.position, request.maxStates);
    if (!proof.proven) continue;
    ++out.proven;
    if (proof.trap.empty() || !meets(proof.measure, request.target)) continue;
    const std::string text = "# Proposed by tether_propose_levels --mix " + describeMix(request.mix) +
                             " --seed " + std::to_string(request.seed) + " (try " +
                             std::to_string(attempt) + ", position " + std::to_string(request.position) +
                             ")\n# " + describeMeasure(proof.measure) + "\n" + *body + "\nsolution" +
                             join(proof.solution) + "\ntrap " + proof.trap + "\n";
    out.candidates.push_back({name, text, proof.measure});
  }
  return out;
}

}  // namespace content
