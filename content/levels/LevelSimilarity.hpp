#pragma once
// How much two levels share: their hooks compared one by one (end, direction, length, barb and
// rings) after the best of the eight turns and mirrorings of the x-y plane and the best shift.
// A level that shares most of its hooks with another repeats its layout.
#include <string>
#include <vector>

#include "content/levels/LevelSource.hpp"

namespace content {

struct HookOverlap {
  int shared = 0;   // hooks of the smaller level found in the other, at the best turn and shift
  int smaller = 0;  // the hook count of the smaller level
  double share() const { return smaller == 0 ? 0.0 : static_cast<double>(shared) / smaller; }
};

HookOverlap compareHooks(const LevelSource& a, const LevelSource& b);

struct NamedLevel {
  std::string name;
  LevelSource source;
};

struct ClonePair {
  std::string first, second;  // in the order of the list given
  HookOverlap overlap;
};

// Pairs of levels with at least `minHooks` hooks each that share at least `minShare` of them.
std::vector<ClonePair> findClonePairs(const std::vector<NamedLevel>& levels, int minHooks = 8,
                                      double minShare = 0.6);

}  // namespace content
