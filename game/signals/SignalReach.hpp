#pragma once
#include <algorithm>
#include <vector>

namespace game {

class Antena;
class Cable;
class Hook;

// What a signal sent now would run along and arrive at, gathered without sending it.
struct SignalReach {
  std::vector<Cable*> cables;
  std::vector<Hook*> hooks;
  // Met on the way, whether they pass the signal on or not.
  std::vector<Antena*> antennas;

  bool Has(const Cable* cable) const { return std::find(cables.begin(), cables.end(), cable) != cables.end(); }
  void Add(Hook* hook) {
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
  }
};

}  // namespace game
