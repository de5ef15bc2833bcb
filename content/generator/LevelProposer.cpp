/*
 * Searches for good levels by trial: each try derives a seed, generates a random body, parses it,
 * has the solver prove it and compares the measure with the target. A try that fails at any stage
 * is dropped and the next seed is taken. The counters follow these stages, so built, proven and
 * kept each count a part of the one before.
 */
#include "content/generator/LevelProposer.hpp"

#include "content/generator/RandomLevel.hpp"
#include "content/levels/LevelParser.hpp"

namespace content {

namespace {

bool meets(const LevelMeasure& m, const LevelTarget& t) {
  return m.decisions >= t.minDecisions && m.dead >= t.minDead &&
         m.losingFirstMoves >= t.minLosingFirstMoves && m.shortest >= t.minShortest &&
         m.shortest <= t.maxShortest;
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
    // Request seed 1 starts at 7919 and seed 2 at 15838, so neighbouring requests share no seeds
    // until one goes past 7919 tries. Unsigned arithmetic wraps, so large seeds are fine.
    const std::uint32_t seed = request.seed * 7919u + static_cast<std::uint32_t>(attempt);
    const std::optional<std::string> body = randomLevelBody(request.mix, seed);
    if (!body) continue;
    const std::string name = "Candidate" + std::to_string(request.seed) + "_" + std::to_string(attempt);
    LevelSource source;
    try {
      // The solution line is written once the solver has found one.
      source = parseLevel(*body + "solution s1\n", name + ".level");
    } catch (const LevelSourceError&) {
      // A body the parser refuses counts as a try but not as built.
      continue;
    }
    ++out.built;
    const CandidateProof proof = proveCandidate(source, request.position, request.maxStates);
    if (!proof.proven) continue;
    ++out.proven;
    // The level already counts as proven here; a missing trap or a missed target only keeps it out
    // of the candidates.
    if (proof.trap.empty() || !meets(proof.measure, request.target)) continue;
    // The header records the mix, seed, try and position. The text is put together from the bare
    // body, so the temporary solution line does not get into it.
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
