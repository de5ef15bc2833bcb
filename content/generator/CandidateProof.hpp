#pragma once
// A candidate level proven by the solver: its measure from every reachable state, a shortest way
// that loses no life (as source solution steps) and a first tap that costs a life (its trap).
#include <string>
#include <vector>

#include "content/levels/LevelSource.hpp"

namespace content {

struct LevelMeasure {
  int hooks = 0;
  int shortest = 0;
  int firstMoves = 0;
  int losingFirstMoves = 0;
  int reachable = 0;
  int dead = 0;
  int decisions = 0;
};

struct CandidateProof {
  bool proven = false;
  // Why not, when it is not.
  std::string why;
  LevelMeasure measure;
  // Source solution steps: button ids and view:<near>,<far>.
  std::vector<std::string> solution;
  // A first tap that costs a life and removes nothing; empty when no tap does.
  std::string trap;
};

// Plays `source` at list `position` (which decides the lives) in the real game headless, giving
// up past `maxStates` states.
CandidateProof proveCandidate(const LevelSource& source, int position, int maxStates);

std::string describeMeasure(const LevelMeasure& measure);

}  // namespace content
