#pragma once
// What a proposed level is made of, and the measure it must reach; both read from
// "name=value,name=value" option text.
#include <string>

namespace content {

struct LevelMix {
  int hooks = 3;
  int barbs = 2;
  int turners = 0;
  // Turners whose cable ends on a barb (one turn slants that hook for good); each also turns a
  // second barbed hook.
  int held = 0;
  int switchers = 0;
  // Antennas of each channel kind (none, or at least two: one fed by a starter, the others
  // reaching hooks) and perspective antennas (in pairs: near and far).
  int zero = 0;
  int one = 0;
  int two = 0;
  int perspective = 0;
  int rings = 0;
  int backers = 0;
};

struct LevelTarget {
  int minDecisions = 0;
  int minDead = 0;
  int minLosingFirstMoves = 1;
  int minShortest = 1;
  int maxShortest = 1000;
};

// "hooks=4,barbs=2,turners=1,..." over the defaults. False with one error line naming the entry.
[[nodiscard]] bool parseMix(const std::string& text, LevelMix* mix, std::string* error);
// "decisions=1,dead=2,losing=1,shortest=3-6" (shortest: a range or one number).
[[nodiscard]] bool parseTarget(const std::string& text, LevelTarget* target, std::string* error);

std::string describeMix(const LevelMix& mix);
std::string describeTarget(const LevelTarget& target);

}  // namespace content
