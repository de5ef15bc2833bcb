#pragma once
#include <string>
#include <vector>

#include "content/levels/LevelSource.hpp"

namespace content {

// Where a level's cables, followed segment by segment over every grid node they pass, run over
// what they do not connect: a node between a cable's two ends that holds a piece (a hook's end,
// element, barb, ring or first plate, a button with its inner cable, an antenna) or any node of
// another cable. One line each, naming the cable by its source line and the node.
std::vector<std::string> cableOverruns(const LevelSource& level);

}  // namespace content
