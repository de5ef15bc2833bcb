#pragma once
// Random level sources for a mix of mechanics, kept when the solver proves them and they reach
// the target measure: each a complete source with its solution and trap.
#include <cstdint>
#include <string>
#include <vector>

#include "content/generator/CandidateProof.hpp"
#include "content/generator/LevelMix.hpp"
#include "content/levels/LevelSimilarity.hpp"

namespace content {

struct ProposalRequest {
  LevelMix mix;
  LevelTarget target;
  std::uint32_t seed = 1;
  int count = 1;
  int tries = 100;
  // The list position the level is proven at: it decides the lives.
  int position = 19;
  int maxStates = 4000;
  // Levels a candidate must not repeat (findClonePairs: it is left when it forms a pair with one).
  std::vector<NamedLevel> unlike;
};

struct Candidate {
  // "Candidate<seed>_<try>": the file's stem until the level is given a name of its own.
  std::string name;
  std::string source;
  LevelMeasure measure;
};

struct Proposals {
  std::vector<Candidate> candidates;
  int tries = 0;
  // Tries whose pieces fitted, and of those, how many the solver proved.
  int built = 0;
  // Built tries that repeated a level of ProposalRequest::unlike, and were left unproven.
  int clones = 0;
  // Built tries left unproven as hopeless: more sets of hooks that can be gone at once than
  // ProposalRequest::maxStates, or hooks that wait for each other with no turn to free them.
  int hopeless = 0;
  int proven = 0;
};

// Tries seeds derived from request.seed one after another until `count` candidates are kept or
// `tries` are spent; the same request gives the same candidates.
Proposals proposeLevels(const ProposalRequest& request);

}  // namespace content
